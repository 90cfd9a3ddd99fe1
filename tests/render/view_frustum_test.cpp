// What a camera's frustum keeps: spheres wholly outside a plane are dropped, anything that
// touches the volume is kept, for a perspective view, its mirror image and a shadow box.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/render/view_frustum.h"

using namespace engine;

namespace {

// A 60-degree camera at the origin looking along +Z, 0.3 to 100 m.
Mat4 perspectiveAlongZ() {
    return glm::perspectiveRH_NO(glm::radians(60.f), 16.f / 9.f, 0.3f, 100.f) *
           glm::lookAtRH(Vec3(0.f), Vec3(0.f, 0.f, 1.f), Vec3(0.f, 1.f, 0.f));
}

struct Case {
    const char* what;
    Vec3 center;
    float radius;
    bool kept;
};

void expectCases(const ViewFrustum& f, std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(f.mayContain({c.center, c.radius}), c.kept) << c.what;
}

TEST(ViewFrustum, KeepsWhatTouchesTheViewAndDropsWhatLiesWhollyOutside) {
    const ViewFrustum f(perspectiveAlongZ());
    // At 10 m ahead the view is tan(30°)·10 = 5.77 m high and 10.26 m wide each side.
    expectCases(f, {{"ahead", {0.f, 0.f, 10.f}, 1.f, true},
                    {"behind", {0.f, 0.f, -5.f}, 1.f, false},
                    {"behind but reaching past the near plane", {0.f, 0.f, -0.5f}, 1.f, true},
                    {"beyond the far plane", {0.f, 0.f, 103.f}, 2.f, false},
                    {"straddling the far plane", {0.f, 0.f, 101.f}, 2.f, true},
                    {"left of the view", {-14.f, 0.f, 10.f}, 1.f, false},
                    {"left, its edge inside", {-11.f, 0.f, 10.f}, 1.5f, true},
                    {"above the view", {0.f, 9.f, 10.f}, 1.f, false},
                    {"a big one around the camera", {0.f, 0.f, -30.f}, 40.f, true}});
}

TEST(ViewFrustum, AMirroredViewSeesTheMirroredWorld) {
    // Reflected across y = 0: what stands above the floor shows below it in the mirror.
    const Mat4 mirror = glm::scale(Mat4(1.f), Vec3(1.f, -1.f, 1.f));
    const Mat4 look = glm::lookAtRH(Vec3(0.f, 2.f, 0.f), Vec3(0.f, 1.f, 10.f), Vec3(0.f, 1.f, 0.f));
    const ViewFrustum f(glm::perspectiveRH_NO(glm::radians(60.f), 16.f / 9.f, 0.3f, 60.f) * look *
                        mirror);
    expectCases(f, {{"a car ahead", {0.f, 0.8f, 15.f}, 2.5f, true},
                    {"behind the camera", {0.f, 0.8f, -15.f}, 2.5f, false},
                    {"past the mirror's reach", {0.f, 0.8f, 75.f}, 2.5f, false}});
}

TEST(ViewFrustum, AShadowBoxKeepsOnlyWhatIsInsideIt) {
    const Mat4 box = glm::orthoRH_NO(-10.f, 10.f, -10.f, 10.f, -50.f, 50.f) *
                     glm::lookAtRH(Vec3(0.f), Vec3(0.f, -1.f, 0.f), Vec3(0.f, 0.f, 1.f));
    const ViewFrustum f(box);
    expectCases(f, {{"under the sun", {3.f, 0.f, 3.f}, 1.f, true},
                    {"outside the box's side", {14.f, 0.f, 0.f}, 1.f, false},
                    {"high above, still in the box's depth", {0.f, 40.f, 0.f}, 1.f, true}});
}

TEST(BoundingSphere, GrowsWithTheModelsScaleAndFollowsItsPlace) {
    const Bounds unit{Vec3(-0.5f), Vec3(0.5f)};
    const Mat4 model =
        glm::scale(glm::translate(Mat4(1.f), Vec3(5.f, 0.f, 0.f)), Vec3(4.f, 1.f, 2.f));
    const BoundingSphere s = BoundingSphere::around(unit, model);
    EXPECT_NEAR(s.center.x, 5.f, 1e-5f);
    EXPECT_NEAR(s.radius, 0.5f * std::sqrt(16.f + 1.f + 4.f), 1e-5f);
}

}  // namespace
