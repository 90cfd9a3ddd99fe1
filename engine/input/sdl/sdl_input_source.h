#pragma once
// SdlInputSource: drains SDL's event queue into the input state each frame. Keyboard,
// mouse (also as touch 0 when no real touch is down, so a mouse can drag like a finger),
// multi-touch (fingers get ids from 1), one game controller (its accelerometer too) and a
// device accelerometer where SDL has one. Every event is also offered to the listener,
// which the window uses for resizing, quitting and its own keys; while the keyboard is
// taken (the console is open) key events go to the listener only.

#include <SDL2/SDL.h>

#include <functional>
#include <map>

#include "engine/input/input_source.h"
#include "engine/input/input_state.h"

namespace engine {

class SdlInputSource : public InputSource {
  public:
    SdlInputSource();
    ~SdlInputSource() override;
    /// Starts SDL's game controllers and sensors and opens the accelerometer (once). The
    /// window calls it after its first frame is on screen: the scan for devices need not
    /// hold that frame back, and controllers already plugged in are reported as added then.
    void openDevices();
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void pump(InputState& state) override;

    /// Sees every event first; returns true to keep it from the game's input.
    std::function<bool(const SDL_Event&)> listener;
    /// Window points → drawable pixels (HiDPI screens).
    void setPixelScale(Vec2 scale) { pixelScale_ = scale; }
    /// The size touches are scaled to, in pixels.
    void setScreenSize(Vec2 size) { screen_ = size; }
    bool emulateTouchWithMouse = true;
    void setKeyboardTaken(bool taken) { keyboardTaken_ = taken; }

  private:
    void handle(const SDL_Event& e, InputState& s);
    void openController(int deviceIndex, InputState& s);
    void openAccelerometer();
    bool devicesOpen_ = false;
    int fingerId(SDL_FingerID id, bool create);

    SDL_GameController* pad_ = nullptr;
    SDL_JoystickID padId_ = -1;
    SDL_Sensor* accel_ = nullptr;
    Vec2 pixelScale_{1.f};
    Vec2 screen_{1280.f, 720.f};
    bool keyboardTaken_ = false;
    bool mouseTouchDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
};

}  // namespace engine
