// Quick clicks and taps: a press and its release that arrive between the same two frames
// (a touchpad's tap-to-click, any fast click on a slow frame) click once, fed through SDL's
// own event queue into the window's input source, exactly as the window receives them.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/input_module.h"
#include "engine/input/sdl/sdl_input_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

using namespace engine;

namespace {

// The middle of the 1280x720 screen that SetUp sets: 1280 / 2 = 640 and 720 / 2 = 360. It has to
// follow any change of that size, since the button is anchored to the same point.
constexpr Vec2 kCentre{640.f, 360.f};

SDL_Event mouseButton(bool down, Vec2 p) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    // Mouse 0 is an ordinary mouse. SDL marks the mouse events it makes up from touches with
    // SDL_TOUCH_MOUSEID instead, so these two kinds of press stay apart.
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(p.x);
    e.button.y = static_cast<Sint32>(p.y);
    return e;
}

// Has the same signature as mouseButton, so a test can run the same steps for both through one
// function pointer.
SDL_Event finger(bool down, Vec2 p) {
    SDL_Event e{};
    e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    e.tfinger.touchId = 1;
    // The press and the release carry the same finger id, which is what ties them together as one
    // touch.
    e.tfinger.fingerId = 7;
    // SDL gives touch positions as fractions of the window, not pixels, so the centre becomes 640
    // / 1280 = 0.5 and 360 / 720 = 0.5. The divisors must match the size given to Screen::setSize.
    e.tfinger.x = p.x / 1280.f;
    e.tfinger.y = p.y / 720.f;
    e.tfinger.pressure = down ? 1.f : 0.f;
    return e;
}

// One button filling the middle of a 1280x720 screen, the window's SDL input source feeding
// the input module.
class QuickClickTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::reset();
        Screen::setSize(1280, 720);
        module_ = &engine_.addModule(std::make_unique<InputModule>(engine_));
        source_ = std::make_unique<SdlInputSource>();
        module_->setSource(source_.get());
        engine_.setBuildList({{0, "T", [](Scene&) {}}});
        engine_.loadSceneNow("T");
        Entity& canvas = engine_.activeScene()->createEntity("Canvas");
        canvas.addComponent<Canvas>();
        Entity& b = engine_.activeScene()->createEntity("Button", &canvas);
        b.addComponent<RectTransform>().place({0.5f, 0.5f}, {400.f, 200.f});
        b.addComponent<Image>();
        b.addComponent<Button>().clickListeners.push_back([this] { ++clicks_; });
        // SDL's queue belongs to the whole process, so anything left in it by an earlier test
        // would otherwise be read in this test's first frame.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        // The module was handed a raw pointer, so it lets go of the source before the source is
        // destroyed; the engine and its module live on until after TearDown.
        module_->setSource(nullptr);
        source_.reset();
        Input::reset();
    }

    // SDL copies the event into its queue, so the address of the parameter need not outlive the
    // call. SDL_PushEvent returns 1 when queued, 0 when filtered out and a negative number on an
    // error.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock_->advance(1.0 / 60.0);
            engine_.runFrame();
        }
    }

    // Declared before engine_, because members are initialised in that order and the engine is
    // built from this clock.
    std::shared_ptr<SimulatedClock> clock_ = std::make_shared<SimulatedClock>();
    Engine engine_{{clock_, 0.02f}};
    InputModule* module_ = nullptr;
    std::unique_ptr<SdlInputSource> source_;
    int clicks_ = 0;
};

TEST_F(QuickClickTest, PressAndReleaseWithinOneFrameClickOnce) {
    struct Case {
        const char* what;
        SDL_Event (*make)(bool, Vec2);
    };
    for (const Case& c : {Case{"mouse", mouseButton}, Case{"finger", finger}}) {
        SCOPED_TRACE(c.what);
        // Both cases run on the same engine and button, so the count starts again for each.
        clicks_ = 0;
        push(c.make(true, kCentre));
        push(c.make(false, kCentre));
        // Nothing is counted until three frames have passed, which leaves room for the release to
        // be handled in a later frame than the press.
        frames(3);
        EXPECT_EQ(clicks_, 1) << "both events in one frame";
        EXPECT_FALSE(module_->pointers().captured(0));
        EXPECT_EQ(Input::touchCount(), 0) << "the tap has ended";
    }
}

TEST_F(QuickClickTest, AHeldPressClicksOnceOnRelease) {
    for (auto make : {mouseButton, finger}) {
        clicks_ = 0;
        push(make(true, kCentre));
        // Six frames of 1/60 s hold the press for a tenth of a second of simulated time.
        frames(6);
        EXPECT_EQ(clicks_, 0) << "not before the release";
        push(make(false, kCentre));
        frames(3);
        EXPECT_EQ(clicks_, 1);
    }
}

TEST_F(QuickClickTest, AQuickPressOutsideTheButtonOrDraggedOffDoesNotClick) {
    push(mouseButton(true, {50.f, 50.f}));
    push(mouseButton(false, {50.f, 50.f}));
    // The second pair starts on the button but ends away from it; a press alone must not be enough
    // for a click.
    push(mouseButton(true, kCentre));
    push(mouseButton(false, {50.f, 50.f}));
    frames(4);
    EXPECT_EQ(clicks_, 0);
}

TEST_F(QuickClickTest, TwoQuickClicksInOneFrameAreOneClickAndInTwoFramesTwo) {
    for (int i = 0; i < 2; ++i) {
        push(mouseButton(true, kCentre));
        push(mouseButton(false, kCentre));
    }
    frames(3);
    EXPECT_EQ(clicks_, 1) << "one frame cannot show two presses";
    // The count is not reset here: one click from the first batch plus one for each of these two
    // frames makes 3.
    for (int i = 0; i < 2; ++i) {
        push(mouseButton(true, kCentre));
        push(mouseButton(false, kCentre));
        frames(1);
    }
    frames(2);
    EXPECT_EQ(clicks_, 3);
}

}  // namespace
