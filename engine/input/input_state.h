#pragma once
// InputState: keyboard, mouse, touches, one game controller and the accelerometer as the
// game sees them this frame. Event sources (SDL in the window, tests headless) call the
// setters; beginFrame() (the input module calls it at the end of each frame) ages the
// "down this frame" flags, the per-frame movements and the finished touches.
//
// Presses are never lost to a slow frame: a button, key or touch released in the frame it
// went down still reads as down (a touch as Began) for that frame, and its release counts
// in the next one, so a quick click clicks once.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/button_set.h"
#include "engine/input/key.h"

namespace engine {

struct Touch {
    int fingerId = 0;
    Vec2 position{0.f};       // pixels, origin top left
    Vec2 deltaPosition{0.f};  // movement since the last frame, pixels
    TouchPhase phase = TouchPhase::Began;
};

class InputState {
  public:
    void beginFrame();

    // --- Setters, for event sources ---
    void setKey(Key key, bool down);
    void setMouseButton(int button, bool down);  // 0 left, 1 right, 2 middle
    void setMousePosition(Vec2 pixel);           // the mouse delta follows
    void addMouseMotion(Vec2 delta);
    void addScroll(float amount) { scroll_ += amount; }
    void touchDown(int fingerId, Vec2 pixel);
    void touchMove(int fingerId, Vec2 pixel);
    void touchUp(int fingerId, Vec2 pixel);
    void touchCancel(int fingerId);
    void setPadConnected(bool on, std::string name = {});
    void setPadButton(PadButton b, bool down);
    void setPadAxis(PadAxis a, float value);  // sticks -1..1 (y down positive), triggers 0..1
    /// The device's accelerometer in g (x right, y up, z out of the screen), or none.
    void setAccelerometer(std::optional<Vec3> g) { accelerometer_ = g; }
    void addText(const std::string& utf8) { text_ += utf8; }
    /// Forgets every held key, button and touch (focus lost, console opened).
    void releaseAll();

    // --- Queries ---
    bool key(Key k) const { return keys_.held(index(k)); }
    bool keyDown(Key k) const { return keys_.wentDown(index(k)); }
    bool keyUp(Key k) const { return keys_.wentUp(index(k)); }
    bool anyKey() const { return keys_.any(); }
    bool mouseButton(int b) const { return b >= 0 && mouse_.held(static_cast<std::size_t>(b)); }
    bool mouseButtonDown(int b) const {
        return b >= 0 && mouse_.wentDown(static_cast<std::size_t>(b));
    }
    bool mouseButtonUp(int b) const { return b >= 0 && mouse_.wentUp(static_cast<std::size_t>(b)); }
    Vec2 mousePosition() const { return mousePos_; }
    Vec2 mouseDelta() const { return mouseDelta_; }
    float scroll() const { return scroll_; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool padConnected() const { return padConnected_; }
    const std::string& padName() const { return padName_; }
    bool padButton(PadButton b) const { return pad_.held(static_cast<std::size_t>(b)); }
    bool padButtonDown(PadButton b) const { return pad_.wentDown(static_cast<std::size_t>(b)); }
    float padAxis(PadAxis a) const { return padAxes_[static_cast<std::size_t>(a)]; }
    const std::optional<Vec3>& accelerometer() const { return accelerometer_; }
    const std::string& text() const { return text_; }

  private:
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    Touch* findTouch(int id);
    void endTouch(Touch& t, Vec2 pixel, TouchPhase phase);

    // A touch that ended in the frame it began: it ends at the start of the next frame.
    struct HeldBackEnd {
        int fingerId;
        Vec2 position;
        TouchPhase phase;
    };

    ButtonSet<static_cast<std::size_t>(Key::Count)> keys_;
    ButtonSet<3> mouse_;
    Vec2 mousePos_{0.f};
    Vec2 mouseDelta_{0.f};
    bool mouseSeen_ = false;
    float scroll_ = 0.f;
    std::vector<Touch> touches_;
    std::vector<HeldBackEnd> heldBackEnds_;
    bool padConnected_ = false;
    std::string padName_;
    ButtonSet<static_cast<std::size_t>(PadButton::Count)> pad_;
    std::array<float, static_cast<std::size_t>(PadAxis::Count)> padAxes_{};
    std::optional<Vec3> accelerometer_;
    std::string text_;
};

}  // namespace engine
