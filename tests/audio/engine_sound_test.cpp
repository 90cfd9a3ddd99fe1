// The test drive's car sounds its engine: the looping engine clip plays from the car, and
// its pitch and volume follow the vehicle controller's, rising as the car speeds up.

#include <gtest/gtest.h>

#include "content/cars/engine_sound.h"
#include "content/test_drive/scene_looks.h"
#include "content/test_drive/test_drive_scene.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/procedural_clips.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_layers.h"
#include "vehicle/device_axes.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_settings.h"

namespace {

// Runs the real test drive scene on a simulated clock, so the sound is checked on the car as the
// scene builds it.
class EngineSoundTest : public ::testing::Test {
  protected:
    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>();
    engine::Engine engine{{clock, 0.02f}};
    void SetUp() override {
        // These settings are static and outlive an engine, so they are cleared before the scene is
        // loaded, or values from an earlier test could change how the car drives.
        engine::PhysicsLayers::reset();
        vehicle::VehicleSettings::instance() = {};
        vehicle::DeviceAxes::instance() = {};
        engine.addModule(std::make_unique<engine::AudioModule>());
        engine.addModule(std::make_unique<content::SceneLooks>());
        engine.setBuildList({content::testDriveSceneEntry()});
        ASSERT_TRUE(engine.loadSceneNow("TestDrive"));
    }
    // The test leaves the throttle at full; clearing it keeps the next test's car from driving
    // off.
    void TearDown() override { vehicle::DeviceAxes::instance() = {}; }
    void runFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5); ++i) {
            clock->advance(0.02);
            engine.runFrame();
        }
    }
    // The scene must hold an entity tagged Player, as the result is dereferenced directly.
    engine::Entity& car() { return *engine.findWithTag("Player"); }
};

TEST_F(EngineSoundTest, TheEngineLoopPlaysFromTheCarAndFollowsItsRevs) {
    // Gives the car a second with no input, so that the pitch read below is the idling one.
    runFor(1.0);
    auto* source = car().getComponent<engine::AudioSource>();
    const auto* controller = car().getComponent<vehicle::VehicleController>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(source->clip, engine::ProceduralClips::engineLoop());
    EXPECT_TRUE(source->loop);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(source->volume, 0.f) << "an idling engine is heard";
    // Copied now because the source's pitch changes as frames run, and the later check needs the
    // old value.
    const float idlePitch = source->pitch;
    // The pitch has a floor of 0.25: a controller pitch of 0.1 would play at 0.25.
    EXPECT_FLOAT_EQ(idlePitch, std::max(controller->engineSoundPitch, 0.25f));

    vehicle::DeviceAxes::instance().vertical = 1.f;  // full throttle on the keys
    runFor(2.0);
    EXPECT_GT(controller->speed, 5.f);
    EXPECT_GT(source->pitch, idlePitch + 0.1f) << "the pitch rises with the revs";
    // The source follows the controller within limits, 0.25 to 3 for pitch and 0 to 1 for volume,
    // so the expected values are clamped in the same way.
    EXPECT_FLOAT_EQ(source->pitch, std::clamp(controller->engineSoundPitch, 0.25f, 3.f));
    EXPECT_FLOAT_EQ(source->volume, std::clamp(controller->engineSoundVolume, 0.f, 1.f));
}

}  // namespace
