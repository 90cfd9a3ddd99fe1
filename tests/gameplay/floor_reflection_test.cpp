// The floor reflection: the mirrored camera across the plane, the picture handed to the
// floor, and how far up the screen the floor can show (nothing is mirrored when it cannot).

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "game/gameplay/PlanerReflectionManager.h"

namespace gameplay_test {
namespace {

using namespace engine;

class FloorReflectionTest : public ::testing::Test {
  protected:
    FloorReflectionTest() {
        engine.setBuildList({{0, "Lot", [](Scene&) {}}});
        engine.loadSceneNow("Lot");
        Entity& plane = engine.createEntity("ReflectionPlane");
        Entity& cam = engine.createEntity("Main Camera");
        cam.setTag("MainCamera");
        camera = &cam.addComponent<Camera>();
        camera->fieldOfView = 60.f;
        mirror = &cam.addComponent<game::PlanerReflectionManager>();
        mirror->m_ReflectionPlane = Ref<Entity>(plane);
        mirror->m_FloorMaterial = std::make_shared<Material>("ReflectiveFloor", Vec4(1.f));
        clock->advance(0.02f);
        engine.runFrame();
    }

    void look(const Vec3& at, float pitch) {
        camera->transform().setPosition(at);
        camera->transform().setEulerAngles({pitch, 30.f, 0.f});
    }

    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
    Engine engine{{clock, 0.02f}};
    Camera* camera = nullptr;
    game::PlanerReflectionManager* mirror = nullptr;
};

TEST_F(FloorReflectionTest, TheMirroredCameraLooksUpFromUnderTheFloor) {
    look({3.f, 2.f, -4.f}, 20.f);
    mirror->onPreRender(*camera);
    Camera* reflection = mirror->m_ReflectionCamera.get();
    ASSERT_NE(reflection, nullptr);
    EXPECT_FALSE(reflection->enabled()) << "it renders on demand only";
    const Vec3 p = reflection->transform().position();
    EXPECT_NEAR(p.x, 3.f, 1e-4f);
    EXPECT_NEAR(p.y, -2.f, 1e-4f);
    EXPECT_NEAR(p.z, -4.f, 1e-4f);
    const Vec3 down = camera->transform().forward(), up = reflection->transform().forward();
    EXPECT_NEAR(up.y, -down.y, 1e-4f);
    EXPECT_NEAR(up.x, down.x, 1e-4f);
    EXPECT_NEAR(reflection->fieldOfView, 60.f, 1e-4f) << "the main camera's settings";
    EXPECT_LE(reflection->farClipPlane, mirror->reflectionDistance);
    EXPECT_EQ(reflection->clearFlags, CameraClear::SolidColor) << "no mirrored sky";
}

// The floor shows this frame's mirrored picture only when the floor is on the screen; looking
// up into the sky it shows none (not the last one made).
TEST_F(FloorReflectionTest, TheFloorShowsTheMirroredPictureOnlyWhileItIsInView) {
    look({0.f, 2.f, 0.f}, 20.f);
    mirror->onPreRender(*camera);
    const engine::TextureRef shown = mirror->m_FloorMaterial->getTexture("_ReflectionTex");
    EXPECT_EQ(shown.target, mirror->m_RenderTarget);
    EXPECT_NEAR(mirror->m_FloorMaterial->getFloat("_ReflectionNear", -1.f), mirror->nearStrength,
                1e-6f);
    look({0.f, 2.f, 0.f}, -45.f);
    mirror->onPreRender(*camera);
    EXPECT_FALSE(mirror->m_FloorMaterial->getTexture("_ReflectionTex"));
}

// A level camera sees the horizon mid-screen (10 degrees down with a 60-degree view:
// tan 10 / tan 30 of the half-height above the middle); tilted down far enough the floor fills the
// screen; tilted up it leaves it; under the floor the whole screen is kept.
TEST_F(FloorReflectionTest, TheFloorShowsUpToItsHorizon) {
    struct Case {
        Vec3 at;
        float pitch, low, high;
    };
    const Case cases[] = {{{0.f, 2.f, 0.f}, 0.f, 0.5f, 0.53f},
                          {{0.f, 2.f, 0.f}, 10.f, 0.66f, 0.69f},
                          {{0.f, 2.f, 0.f}, 45.f, 1.f, 1.f},
                          {{0.f, 2.f, 0.f}, -45.f, 0.f, 0.f},
                          {{0.f, -1.f, 0.f}, 10.f, 1.f, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        look(c.at, c.pitch);
        const float top = mirror->floorTop(*camera);
        EXPECT_GE(top, c.low);
        EXPECT_LE(top, c.high);
    }
}

}  // namespace
}  // namespace gameplay_test
