// Real touch events in the window: SDL's finger events, fed through the window's input source
// into the test drive's driving display and camera rig. Several fingers at once each keep
// their own control: one turns the steering wheel while another holds the gas pedal, and the
// orbit view turns only under one finger that is not on the wheel.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "content/test_drive/test_drive_scene.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/input_module.h"
#include "engine/input/sdl/sdl_input_source.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/gameplay/CameraMove.h"
#include "vehicle/mobile_controls.h"
#include "vehicle/steering_wheel_control.h"
#include "vehicle/vehicle_settings.h"

namespace {

using engine::Vec2;

constexpr Vec2 kScreen{1280.f, 720.f};
constexpr const char* kWheel =
    "/DrivingDisplay/DrivingControls/buttoncontrl/steeringbtn/SteeringWheel";
constexpr const char* kGas = "/DrivingDisplay/DrivingControls/Racebtn";

class SdlFingersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PhysicsLayers::reset();
        vehicle::VehicleSettings::instance() = {};
        engine::Input::reset();
        engine::Screen::setSize(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
        input_ = &engine_.addModule(std::make_unique<engine::InputModule>(engine_));
        source_ = std::make_unique<engine::SdlInputSource>();
        source_->setScreenSize(kScreen);
        input_->setSource(source_.get());
        engine_.setBuildList({content::testDriveSceneEntry()});
        ASSERT_TRUE(engine_.loadSceneNow("TestDrive"));
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        frames(2);
    }
    void TearDown() override {
        input_->setSource(nullptr);
        source_.reset();
        engine::Input::reset();
        engine::Input::state().releaseAll();
    }

    // A finger event at a screen pixel, as SDL sends it (normalised to the touch surface).
    static void finger(Uint32 type, SDL_FingerID id, Vec2 pixel, Vec2 moved = {}) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = pixel.x / kScreen.x;
        e.tfinger.y = pixel.y / kScreen.y;
        e.tfinger.dx = moved.x / kScreen.x;
        e.tfinger.dy = moved.y / kScreen.y;
        e.tfinger.pressure = type == SDL_FINGERUP ? 0.f : 1.f;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock_->advance(0.02);
            engine_.runFrame();
        }
    }
    // A widget's centre in screen pixels (y down), plus an offset.
    Vec2 at(const char* path, Vec2 offset = {}) {
        engine::Entity* e = engine_.findPath(path);
        EXPECT_NE(e, nullptr) << path;
        if (!e) return {};
        auto* canvas = e->getComponentInParent<engine::Canvas>();
        return canvas->canvasToScreen(
                   e->getComponent<engine::RectTransform>()->canvasRect().center()) +
               offset;
    }
    vehicle::SteeringWheelControl& wheel() { return *vehicle::MobileControls::steeringWheel(); }
    game::CameraMove& orbit() {
        return *engine_.findPath("/OrbitCamera")->getComponent<game::CameraMove>();
    }

    std::shared_ptr<engine::SimulatedClock> clock_ = std::make_shared<engine::SimulatedClock>();
    engine::Engine engine_{{clock_, 0.02f}};
    engine::InputModule* input_ = nullptr;
    std::unique_ptr<engine::SdlInputSource> source_;
};

TEST_F(SdlFingersTest, TwoFingersSteerAndHoldTheGasTogether) {
    // First finger on the top of the rim, turned a quarter clockwise; second on the gas.
    const Vec2 top = at(kWheel, {0.f, -80.f});
    const Vec2 side = at(kWheel, {80.f, 0.f});
    finger(SDL_FINGERDOWN, 101, top);
    frames(1);
    finger(SDL_FINGERMOTION, 101, at(kWheel, {57.f, -57.f}));
    frames(1);
    finger(SDL_FINGERMOTION, 101, side);
    finger(SDL_FINGERDOWN, 202, at(kGas));
    frames(2);
    EXPECT_EQ(engine::Input::touchCount(), 2);
    EXPECT_NEAR(wheel().wheelAngle(), 90.f, 1.f);
    EXPECT_NEAR(wheel().input(), 90.f / wheel().maxSteeringAngle, 0.01f);
    EXPECT_EQ(vehicle::MobileControls::value(vehicle::MobileButtonRole::Gas), 1.f);

    // The gas finger lifts: the wheel keeps its turn under the first finger.
    finger(SDL_FINGERUP, 202, at(kGas));
    frames(2);
    EXPECT_EQ(vehicle::MobileControls::value(vehicle::MobileButtonRole::Gas), 0.f);
    EXPECT_NEAR(wheel().wheelAngle(), 90.f, 1.f);
    finger(SDL_FINGERUP, 101, side);
    frames(2);
    EXPECT_EQ(wheel().input(), 0.f);
    EXPECT_EQ(engine::Input::touchCount(), 0);
}

TEST_F(SdlFingersTest, TheOrbitTurnsUnderOneFreeFingerOnly) {
    orbit().ChangeCam();
    frames(1);
    ASSERT_TRUE(orbit().canDrag);
    const Vec2 open{640.f, 300.f};

    // One finger on open ground, dragged 20 px right: yaw +70.
    finger(SDL_FINGERDOWN, 7, open);
    frames(1);
    finger(SDL_FINGERMOTION, 7, open + Vec2(20.f, 0.f), {20.f, 0.f});
    frames(1);
    EXPECT_NEAR(orbit().x, 70.f, 0.01f);

    // A second finger comes down on the wheel and turns it: two fingers, no orbit turn.
    finger(SDL_FINGERDOWN, 8, at(kWheel, {0.f, -80.f}));
    frames(1);
    finger(SDL_FINGERMOTION, 8, at(kWheel, {57.f, -57.f}));
    finger(SDL_FINGERMOTION, 7, open + Vec2(60.f, 0.f), {40.f, 0.f});
    frames(1);
    EXPECT_GT(wheel().input(), 0.f);
    EXPECT_NEAR(orbit().x, 70.f, 0.01f);

    // The free finger lifts; the one left is on the wheel, which is in use: still no turn.
    finger(SDL_FINGERUP, 7, open + Vec2(60.f, 0.f));
    frames(1);
    finger(SDL_FINGERMOTION, 8, at(kWheel, {80.f, 0.f}));
    frames(1);
    EXPECT_NEAR(orbit().x, 70.f, 0.01f);
    finger(SDL_FINGERUP, 8, at(kWheel, {80.f, 0.f}));
    frames(2);
}

}  // namespace
