// A planar mirror's camera: the main camera's pose reflected across the mirror, which it
// keeps as its plane, and what its picture leaves out (what lies flat on the mirror or
// behind it).

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mirror_camera.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class MirrorCameraTest : public rendertest::RenderFixture {};

TEST_F(MirrorCameraTest, StandsBelowTheFloorLookingUpAndKeepsTheFloorAsItsPlane) {
    Entity& floor = scene().createEntity("Floor");
    floor.transform().setPosition({0.f, 0.5f, 0.f});
    Entity& mainE = scene().createEntity("Main");
    auto& main = mainE.addComponent<Camera>();
    mainE.transform().setPosition({0.f, 4.5f, -6.f});
    mainE.transform().lookAt({0.f, 0.5f, 0.f});
    Entity& mirrorE = scene().createEntity("Mirror");
    auto& mirror = mirrorE.addComponent<Camera>();
    mirror.copyFrom(main);
    placeMirroredCamera(main, floor.transform(), mirror);
    EXPECT_NEAR(mirrorE.transform().position().y, -3.5f, 1e-4f);
    EXPECT_NEAR(mirrorE.transform().position().z, -6.f, 1e-4f);
    EXPECT_GT(mirrorE.transform().forward().y, 0.f);
    EXPECT_NEAR(mirror.mirrorPlane.y, 1.f, 1e-5f);
    EXPECT_NEAR(mirror.mirrorPlane.w, -0.5f, 1e-5f);
    EXPECT_EQ(main.mirrorPlane, Vec4(0.f));  // the main camera is no mirror's
}

TEST(ShowsInMirror, LeavesOutWhatLiesFlatOnTheMirrorOrBehindIt) {
    const Vec4 floor(0.f, 1.f, 0.f, 0.f);  // y = 0, reflecting upward
    const Bounds unit{Vec3(-0.5f), Vec3(0.5f)};
    auto placed = [](Vec3 at, Vec3 size) {
        return glm::scale(glm::translate(Mat4(1.f), at), size);
    };
    struct Case {
        const char* what;
        Mat4 model;
        bool shows;
    } cases[] = {
        {"a painted line 1 cm thick on the floor", placed({2.f, 0.005f, 3.f}, {0.1f, 0.01f, 5.f}),
         false},
        {"the floor itself, its top at the mirror", placed({0.f, -0.05f, 0.f}, {40.f, 0.1f, 50.f}),
         false},
        {"a piece of ground below the mirror", placed({0.f, -0.3f, 0.f}, {40.f, 0.1f, 50.f}),
         false},
        {"a kerb 12 cm high", placed({5.f, 0.06f, 0.f}, {0.2f, 0.12f, 20.f}), true},
        {"a car", placed({0.f, 0.7f, 0.f}, {1.8f, 1.4f, 4.2f}), true},
        {"a line turned on its side", placed({0.f, 0.f, 0.f}, {0.1f, 5.f, 0.01f}), true},
    };
    for (const Case& c : cases) EXPECT_EQ(showsInMirror(unit, c.model, floor), c.shows) << c.what;
    // A mirror that faces the other way shows what lies below it instead.
    EXPECT_TRUE(showsInMirror(unit, placed({0.f, -0.3f, 0.f}, {40.f, 0.1f, 50.f}), -floor));
}

}  // namespace
