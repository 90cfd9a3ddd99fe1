#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class CameraTest : public rendertest::RenderFixture {};

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirstOnScreen) {
    Entity& target = scene().createEntity("ToTexture");
    auto& tex = target.addComponent<Camera>();
    tex.targetTexture = std::make_shared<RenderTexture>();
    Entity& plain = scene().createEntity("Plain");
    auto& plainCam = plain.addComponent<Camera>();
    EXPECT_EQ(Camera::main(), &plainCam);
    Entity& tagged = scene().createEntity("Tagged");
    tagged.setTag("MainCamera");
    auto& taggedCam = tagged.addComponent<Camera>();
    EXPECT_EQ(Camera::main(), &taggedCam);
    taggedCam.setEnabled(false);
    EXPECT_EQ(Camera::main(), &plainCam);
    plain.setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ProjectsAheadToTheCentreRightToTheRightUpToTheTop) {
    Entity& e = scene().createEntity("Cam");
    auto& cam = e.addComponent<Camera>();
    e.transform().setPosition({0.f, 2.f, -10.f});
    e.transform().lookAt({0.f, 2.f, 0.f});  // looks along +Z
    const Vec3 ahead = cam.worldToScreenPoint({0.f, 2.f, 0.f});
    EXPECT_NEAR(ahead.x, 640.f, 0.5f);
    EXPECT_NEAR(ahead.y, 360.f, 0.5f);
    EXPECT_NEAR(ahead.z, 10.f, 1e-3f);
    // The camera's right is the entity's +X: world +X shows right of centre, +Y above it.
    EXPECT_GT(cam.worldToScreenPoint({1.f, 2.f, 0.f}).x, 640.f);
    EXPECT_LT(cam.worldToScreenPoint({0.f, 3.f, 0.f}).y, 360.f);
    // Turned round, world +X is on the left.
    e.transform().setPosition({0.f, 2.f, 10.f});
    e.transform().lookAt({0.f, 2.f, 0.f});
    EXPECT_LT(cam.worldToScreenPoint({1.f, 2.f, 0.f}).x, 640.f);
}

TEST_F(CameraTest, FieldOfViewAndTargetShapeTheProjection) {
    Entity& e = scene().createEntity("Cam");
    auto& cam = e.addComponent<Camera>();
    e.transform().lookAt({0.f, 0.f, 1.f});
    const float wide = cam.worldToScreenPoint({1.f, 0.f, 10.f}).x;
    cam.fieldOfView = 30.f;
    EXPECT_GT(cam.worldToScreenPoint({1.f, 0.f, 10.f}).x, wide) << "narrower view, larger picture";
    EXPECT_NEAR(cam.aspect(), 1280.f / 720.f, 1e-4f);
    cam.targetTexture = std::make_shared<RenderTexture>(RenderTextureDef{512, 512, 24});
    EXPECT_FLOAT_EQ(cam.aspect(), 1.f);
}

TEST_F(CameraTest, CopyFromTakesTheSettingsNotThePose) {
    Entity& a = scene().createEntity("A");
    Entity& b = scene().createEntity("B");
    auto& from = a.addComponent<Camera>();
    auto& to = b.addComponent<Camera>();
    from.fieldOfView = 42.f;
    from.farClipPlane = 100.f;
    from.clearFlags = CameraClear::SolidColor;
    from.cullingMask = 5;
    a.transform().setPosition({1.f, 2.f, 3.f});
    to.setEnabled(false);
    to.copyFrom(from);
    EXPECT_EQ(to.fieldOfView, 42.f);
    EXPECT_EQ(to.farClipPlane, 100.f);
    EXPECT_EQ(to.clearFlags, CameraClear::SolidColor);
    EXPECT_EQ(to.cullingMask, 5);
    EXPECT_EQ(b.transform().position(), Vec3(0.f));
    EXPECT_FALSE(to.enabled());
}

TEST(RenderTexture, SizeAndDepthAreKeptInRange) {
    RenderTexture t({0, 100000, 7});
    EXPECT_EQ(t.width(), 1);
    EXPECT_EQ(t.height(), 8192);
    EXPECT_EQ(t.depthBits(), 24);
    EXPECT_EQ(RenderTexture({4, 4, 0}).depthBits(), 0);
}

}  // namespace
