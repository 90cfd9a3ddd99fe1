// Which surfaces a lamp can light: a point lamp by its range, a spot also by its cone (here
// 60 degrees wide, 20 m long, pointing along +Z from the origin).

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/light_reach.h"

using namespace engine;

namespace {

LightItem spot() {
    LightItem l;
    l.type = LightType::Spot;
    l.position = Vec3(0.f);
    l.direction = Vec3(0.f, 0.f, 2.f);  // not unit: the test must not care
    l.range = 20.f;
    l.spotCosine = std::cos(glm::radians(30.f));
    return l;
}

TEST(LightReach, ASpotReachesWhatTouchesItsConeWithinItsRange) {
    struct Case {
        const char* what;
        Vec3 center;
        float radius;
        bool reached;
    } cases[] = {
        {"on the axis", {0.f, 0.f, 10.f}, 1.f, true},
        {"beyond the range", {0.f, 0.f, 22.f}, 1.f, false},
        {"straddling the range", {0.f, 0.f, 20.5f}, 1.f, true},
        {"behind the lamp", {0.f, 0.f, -3.f}, 1.f, false},
        {"around the lamp", {0.f, 0.f, -1.f}, 2.f, true},
        // At 10 m ahead the cone is tan 30° · 10 = 5.77 m wide each side.
        {"beside the cone", {9.f, 0.f, 10.f}, 1.f, false},
        {"beside the cone, its edge inside", {6.3f, 0.f, 10.f}, 1.f, true},
        {"a big tile under the cone's side", {9.f, -1.f, 10.f}, 4.f, true},
        {"level with the lamp, to its side", {5.f, 0.f, 0.f}, 1.f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lightReaches(spot(), {c.center, c.radius}), c.reached) << c.what;
}

TEST(LightReach, APointLampReachesEveryWayWithinItsRange) {
    LightItem l = spot();
    l.type = LightType::Point;
    EXPECT_TRUE(lightReaches(l, {{0.f, 0.f, -10.f}, 1.f}));
    EXPECT_TRUE(lightReaches(l, {{15.f, 0.f, 0.f}, 1.f}));
    EXPECT_FALSE(lightReaches(l, {{0.f, -25.f, 0.f}, 1.f}));
}

TEST(ShadowFootprint, ShadowsOnlyWhatLiesBeyondTheCasterAcrossTheSunlight) {
    // The sun 45 degrees high, shining toward +Z, its box 40 m across around the origin.
    const Vec3 sun = glm::normalize(Vec3(0.f, -1.f, 1.f));
    const Mat4 box = glm::orthoRH_NO(-20.f, 20.f, -20.f, 20.f, -50.f, 50.f) *
                     glm::lookAtRH(Vec3(0.f), sun, Vec3(0.f, 1.f, 0.f));
    const Bounds unit{Vec3(-0.5f), Vec3(0.5f)};
    // A kerb 30 m long along Z, 20 cm wide and high, at x = 0.
    const ShadowFootprint kerb(
        unit, glm::scale(glm::translate(Mat4(1.f), Vec3(0.f, 0.1f, 0.f)), Vec3(0.2f, 0.2f, 30.f)),
        box);
    struct Case {
        const char* what;
        Vec3 center;
        float radius;
        bool shadowed;
    } cases[] = {
        {"the floor just beside it, away from the sun", {0.f, 0.f, 5.f}, 0.3f, true},
        {"the floor 2 m to its side", {2.f, 0.f, 5.f}, 0.5f, false},
        {"the floor 2 m to its side, a wide patch", {2.f, 0.f, 5.f}, 2.f, true},
        {"a roof high above its far end", {0.f, 8.f, 10.f}, 0.5f, false},
        {"the floor past its near end, toward the sun", {0.f, 0.f, -18.f}, 0.3f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kerb.mayShadow({c.center, c.radius}, box, 0.5f), c.shadowed) << c.what;
    // Its bounding sphere (15 m across) would have put a shadow 2 m to its side; the margin
    // widens the footprint.
    EXPECT_TRUE(kerb.mayShadow({{1.f, 0.f, 5.f}, 0.3f}, box, 0.6f));
    EXPECT_FALSE(kerb.mayShadow({{1.f, 0.f, 5.f}, 0.3f}, box, 0.f));
}

}  // namespace
