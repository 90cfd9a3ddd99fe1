/*
 * Checks how raw device events become the values that game code reads. The tests write events into
 * the one shared input state and read them back through the static Input calls. Starting a new
 * frame ends the one-frame edges and the movement gathered so far, while a separate update with a
 * time step moves the smoothed axes. The last test runs a whole engine instead, to follow a press
 * through the overlays and then the UI.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/input_module.h"
#include "engine/render/overlay_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "sdk/sandbox/ad_overlay_layout.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
  protected:
    // The state outlives a test, so it is cleared on both sides; a key left held would leak into
    // the next one.
    void SetUp() override { Input::reset(); }
    void TearDown() override { Input::reset(); }
    // Bound once and still used after later resets, so a reset has to clear this object in place
    // and not swap it for another.
    InputState& s = Input::state();
};

TEST_F(InputTest, KeysAreDownForOneFrameThenHeldThenUpForOne) {
    s.setKey(Key::Space, true);
    EXPECT_TRUE(Input::getKeyDown(Key::Space));
    EXPECT_TRUE(Input::getKey(Key::Space));
    s.beginFrame();
    EXPECT_FALSE(Input::getKeyDown(Key::Space));
    EXPECT_TRUE(Input::getKey(Key::Space));
    s.setKey(Key::Space, false);
    EXPECT_TRUE(Input::getKeyUp(Key::Space));
    s.beginFrame();
    EXPECT_FALSE(Input::getKeyUp(Key::Space));
    EXPECT_FALSE(Input::anyKey());
}

// The release is held back to the next frame. Otherwise a quick tap, down and up between two
// frames, would be missed by code that polls once per frame.
TEST_F(InputTest, APressReleasedInTheFrameItWentDownIsSeenForOneFrame) {
    s.setKey(Key::F1, true);
    s.setKey(Key::F1, false);
    s.setMouseButton(0, true);
    s.setMouseButton(0, false);
    s.setPadButton(PadButton::South, true);
    s.setPadButton(PadButton::South, false);
    s.touchDown(2, {10.f, 10.f});
    s.touchUp(2, {14.f, 10.f});
    EXPECT_TRUE(Input::getKeyDown(Key::F1));
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(s.padButtonDown(PadButton::South));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    s.beginFrame();
    EXPECT_TRUE(Input::getKeyUp(Key::F1));
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(s.padButton(PadButton::South));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::getTouch(0).position, Vec2(14.f, 10.f)) << "where it was lifted";
    // The lift's movement arrives with the held-back release: 14 - 10 = 4 px across.
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vec2(4.f, 0.f));
    s.beginFrame();
    EXPECT_FALSE(Input::getKeyUp(Key::F1));
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesWithMovementPerFrame) {
    s.touchDown(3, {100.f, 100.f});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    s.touchMove(3, {110.f, 95.f});
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began) << "still the frame it began";
    s.beginFrame();
    // The 10 px moved during the first frame are not carried over into this one.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vec2(0.f));
    s.touchMove(3, {120.f, 95.f});
    s.touchMove(3, {130.f, 90.f});
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    // From (110, 95), where the frame started, to (130, 90): 20 across and -5 down the screen.
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vec2(20.f, -5.f)) << "summed over the frame";
    s.touchDown(4, {500.f, 500.f});
    EXPECT_EQ(Input::touchCount(), 2);
    s.beginFrame();
    s.touchUp(3, {130.f, 90.f});
    s.touchCancel(4);
    // Touches are read by index, not by finger id: finger 3 is at 0 and finger 4 at 1. Both stay
    // readable until the next frame starts.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Canceled);
    s.beginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::getTouch(5).fingerId, 0) << "out of range reads a default touch";
}

TEST_F(InputTest, MouseXIsThisFramesMovement) {
    s.setMousePosition({100.f, 100.f});
    // Ends the frame of the first placement, so that only the move after it is measured.
    s.beginFrame();
    s.setMousePosition({130.f, 90.f});
    // The axis is a tenth of the pixels: 30 px right reads 3, and 10 px up reads 1.
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 3.f);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse Y"), 1.f) << "up is positive";
    s.beginFrame();
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0.f);
    EXPECT_FLOAT_EQ(Input::getAxis("No such axis"), 0.f);
}

TEST_F(InputTest, DrivingAxesFromKeysAreSmoothedAndFromAControllerDirect) {
    struct Case {
        Key key;
        const char* axis;
        float sign;
    };
    const Case cases[] = {{Key::Up, "Vertical", 1.f},      {Key::W, "Vertical", 1.f},
                          {Key::Down, "Vertical", -1.f},   {Key::S, "Vertical", -1.f},
                          {Key::Left, "Horizontal", -1.f}, {Key::A, "Horizontal", -1.f},
                          {Key::Right, "Horizontal", 1.f}, {Key::D, "Horizontal", 1.f}};
    for (const Case& c : cases) {
        // Lets go of the previous case's key, which would otherwise add to or cancel this one.
        Input::reset();
        s.setKey(c.key, true);
        EXPECT_FLOAT_EQ(Input::getAxisRaw(c.axis), c.sign);
        Input::update(0.1f);
        EXPECT_NEAR(Input::getAxis(c.axis), 0.3f * c.sign, 1e-5f) << "three per second";
        // A full second at three per second would reach 3, so this also shows the stop at 1.
        Input::update(1.f);
        EXPECT_FLOAT_EQ(Input::getAxis(c.axis), c.sign);
    }
    // Reversing snaps through zero.
    Input::reset();
    s.setKey(Key::Right, true);
    Input::update(1.f);
    s.beginFrame();
    s.setKey(Key::Right, false);
    s.setKey(Key::Left, true);
    Input::update(0.1f);
    // Without the snap the axis would only have come down from 1 to 0.7.
    EXPECT_NEAR(Input::getAxis("Horizontal"), -0.3f, 1e-5f);
    // A controller's stick and triggers are read as they are.
    Input::reset();
    s.setPadConnected(true, "pad");
    s.setPadAxis(PadAxis::LeftX, -0.6f);
    s.setPadAxis(PadAxis::RightTrigger, 0.8f);
    // Read with no update since the reset, so no smoothing is involved.
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), -0.6f);
    EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 0.8f);
    s.setPadAxis(PadAxis::LeftX, 0.1f);
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), 0.f) << "dead zone";
    s.setPadButton(PadButton::South, true);
    EXPECT_FLOAT_EQ(Input::getAxis("Brake"), 1.f);
}

TEST_F(InputTest, TiltComesFromTheAccelerometerElseTheControllerElseKeys) {
    EXPECT_EQ(Input::tiltSource(), TiltSource::Keys);
    EXPECT_EQ(Input::acceleration(), Vec3(0.f, 0.f, -1.f)) << "flat";
    s.setKey(Key::Right, true);
    Input::update(5.f);
    // Five seconds is ample for the key axis to reach 1, so 0.8 is the full sideways tilt that
    // keys give.
    EXPECT_NEAR(Input::acceleration().x, 0.8f, 1e-5f);
    s.setPadConnected(true, "pad");
    s.setPadAxis(PadAxis::LeftX, -0.5f);
    EXPECT_EQ(Input::tiltSource(), TiltSource::Controller);
    // The right key is still held, yet the controller alone decides.
    EXPECT_FLOAT_EQ(Input::acceleration().x, -0.5f);
    s.setAccelerometer(Vec3(0.2f, -0.1f, -0.97f));
    EXPECT_EQ(Input::tiltSource(), TiltSource::Accelerometer);
    EXPECT_EQ(Input::acceleration(), Vec3(0.2f, -0.1f, -0.97f));
    s.setPadConnected(false);
    EXPECT_EQ(Input::state().padAxis(PadAxis::LeftX), 0.f) << "a controller that leaves lets go";
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverything) {
    s.setKey(Key::W, true);
    s.setMouseButton(0, true);
    s.touchDown(1, {5.f, 5.f});
    s.releaseAll();
    EXPECT_FALSE(Input::getKey(Key::W));
    EXPECT_FALSE(Input::getMouseButton(0));
    // Touches end as canceled, not as ended, so a reader can tell them from a finger that was
    // lifted.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
}

// A full-screen ad with a close button, over a UI button.
struct Interstitial : OverlaySource {
    bool showing = true;
    int closed = 0;
    void collectOverlay(std::vector<OverlayItem>& out) override {
        if (showing) sdk::AdOverlayLayout::interstitial(out, {1280.f, 720.f}, "Ad", 1);
    }
    // Reached by the close button's press alone: the test's first tap, on the ad's middle, leaves
    // the count unchanged.
    void overlayPressed(int) override {
        ++closed;
        showing = false;
    }
};

TEST_F(InputTest, PressesGoToOverlaysFirstThenTheUi) {
    Screen::setSize(1280, 720);
    auto clock = std::make_shared<SimulatedClock>();
    Engine engine{{clock, 0.02f}};
    auto& module = engine.addModule(std::make_unique<InputModule>(engine));
    engine.setBuildList({{0, "T", [](Scene&) {}}});
    engine.loadSceneNow("T");
    Entity& canvas = engine.activeScene()->createEntity("Canvas");
    canvas.addComponent<Canvas>();
    Entity& b = engine.activeScene()->createEntity("Button", &canvas);
    b.addComponent<RectTransform>().place({0.5f, 0.5f}, {1920.f, 1080.f});
    b.addComponent<Image>();
    int clicks = 0;
    b.addComponent<Button>().clickListeners.push_back([&] { ++clicks; });
    Interstitial ad;
    // The layer is global and is given the address of a local, so the ad has to be removed before
    // the test returns.
    OverlayLayer::global().add(&ad);

    // Press and release get a frame each, so the UI sees both halves of a click.
    auto tap = [&](Vec2 p) {
        s.touchDown(1, p);
        clock->advance(0.016);
        engine.runFrame();
        s.touchUp(1, p);
        clock->advance(0.016);
        engine.runFrame();
    };
    // What is set between frames counts for the next frame.
    tap({640.f, 360.f});
    EXPECT_EQ(clicks, 0) << "the ad covers the button";
    EXPECT_FALSE(module.pointers().captured(1)) << "released";
    tap(sdk::AdOverlayLayout::cornerButton({1280.f, 720.f}).center());
    EXPECT_EQ(ad.closed, 1);
    tap({640.f, 360.f});
    // Exactly one click also shows that the tap that closed the ad did not fall through to the
    // button.
    EXPECT_EQ(clicks, 1) << "with the ad closed the button takes the press";
    OverlayLayer::global().remove(&ad);
}

}  // namespace
