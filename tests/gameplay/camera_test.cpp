// The gameplay cameras on a car standing still: where each angle of CameraAngles eases to
// and when the package's chase camera runs; CameraMove's follow view.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/render/camera.h"
#include "game/gameplay/CameraAngles.h"
#include "game/gameplay/CameraMove.h"
#include "vehicle/chase_camera.h"

namespace {

using engine::Vec3;

// Places a parked car and two cameras in one scene. The chase camera and CameraAngles share an
// entity, since one switches the other on and off, while CameraMove has a camera of its own so
// that the two do not move the same transform.
class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine->setBuildList({{0, "Lot", [this](engine::Scene& s) {
                                   engine::Engine::BuildScope scope(s.engine());
                                   car = &s.createEntity("Car");
                                   // The cameras are not handed the car anywhere in this setup, so
                                   // they have to find it themselves. It is therefore created and
                                   // tagged before they are added.
                                   car->setTag("Player");
                                   car->transform().setPosition({5.f, 0.f, 2.f});
                                   // Turned to face +x.
                                   car->transform().setEulerAngles({0.f, 90.f, 0.f});
                                   engine::Entity& cam = s.createEntity("Main Camera");
                                   cam.addComponent<engine::Camera>();
                                   chase = &cam.addComponent<vehicle::ChaseCamera>();
                                   angles = &cam.addComponent<game::CameraAngles>();
                                   engine::Entity& other = s.createEntity("Orbit");
                                   other.addComponent<engine::Camera>();
                                   move = &other.addComponent<game::CameraMove>();
                               }}});
        engine->loadSceneNow("Lot");
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            clock->advance(0.02);
            engine->runFrame();
        }
    }
    // The car's frame: x right, y up, z forward; the car faces +x.
    Vec3 around(const Vec3& offset) const {
        // With the car turned to +x, its own forward (0, 0, 1) becomes world (1, 0, 0), so an
        // offset of (0, 0, -d) lands at (5 - d, 0, 2), behind the car.
        return car->transform().position() + car->transform().rotation() * offset;
    }
    Vec3 cameraAt() const { return chase->entity().transform().position(); }

    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>();
    // The engine is created as a member, before SetUp runs, and takes the clock declared above it.
    // The raw pointers below refer to objects in the scene and are set when that is built.
    std::unique_ptr<engine::Engine> engine =
        std::make_unique<engine::Engine>(engine::EngineConfig{clock, 0.02f});
    engine::Entity* car = nullptr;
    vehicle::ChaseCamera* chase = nullptr;
    game::CameraAngles* angles = nullptr;
    game::CameraMove* move = nullptr;
};

TEST_F(CameraTest, EachAngleEasesToItsOffsetAndLooksAtTheCar) {
    // Half speed is set beforehand, as a level left in slow motion would, to show that the start
    // of a level puts it back to 1.
    engine->time().timeScale = 0.5f;
    run(0.1f);
    EXPECT_FLOAT_EQ(engine->time().timeScale, 1.f) << "a level starts at normal speed";
    EXPECT_TRUE(chase->enabled());
    // The array follows the order of the presses: each call of CamSwitching moves on to the next
    // offset, and the one after the last returns to the main angle.
    const Vec3 offsets[] = {game::CameraAngles::kBack, game::CameraAngles::kFront,
                            game::CameraAngles::kLeft, game::CameraAngles::kRight};
    for (const Vec3& offset : offsets) {
        angles->CamSwitching();
        // Checked before a frame runs: the press itself switches the chase camera off, so it
        // cannot pull against the ease.
        EXPECT_FALSE(chase->enabled());
        run(12.f);  // 1 per second: well within a centimetre after 12 s
        EXPECT_LT(glm::length(cameraAt() - around(offset)), 0.01f);
        const Vec3 toCar = glm::normalize(car->transform().position() - cameraAt());
        // A dot product of 0.999 between unit vectors allows the view to be about 2.5 degrees off
        // the car.
        EXPECT_GT(glm::dot(chase->entity().transform().forward(), toCar), 0.999f);
    }
    // Back at the main angle: the chase camera runs again, with the rear ease beside it.
    angles->CamSwitching();
    run(0.1f);
    // At the main angle both the chase camera and Mainback are on, unlike at the four offsets,
    // where the chase camera is off.
    EXPECT_TRUE(chase->enabled());
    EXPECT_TRUE(angles->Mainback);
    angles->CamSwitching();
    EXPECT_FALSE(chase->enabled()) << "only the next press switches it off";
}

TEST_F(CameraTest, FollowViewSettlesBehindTheCarAtItsDistanceAndHeight) {
    // The follow view approaches its place gradually, so it gets 15 s to settle before the
    // position is compared.
    run(15.f);
    const Vec3 at = move->entity().transform().position();
    const Vec3 behind = around({0.f, 0.f, -move->distance});
    EXPECT_NEAR(at.x, behind.x, 0.05f);
    EXPECT_NEAR(at.z, behind.z, 0.05f);
    // Height is measured from the car's own y, so it is checked apart from the horizontal distance
    // behind it.
    EXPECT_NEAR(at.y, car->transform().position().y + move->height, 0.05f);
}

TEST_F(CameraTest, PitchComesIntoRangeOnceEachWayThenIsClamped) {
    struct Case {
        float in, out;
    };
    // A full turn is added or taken off once, and only beyond 360 either way. -400 becomes -40 and
    // is clamped to 10, and 400 becomes 40, which is in range. -300 is not wrapped to 60 but
    // clamped to 10. 750 becomes 390 and is clamped to 80, where a second turn would have given
    // 30.
    for (Case c : {Case{-400.f, 10.f}, Case{400.f, 40.f}, Case{0.f, 10.f}, Case{85.f, 80.f},
                   Case{-300.f, 10.f}, Case{750.f, 80.f}})
        EXPECT_FLOAT_EQ(game::CameraMove::clampPitch(c.in, 10, 80), c.out) << c.in;
}

}  // namespace
