/*
 * Drains SDL's event queue into an InputState and owns the controller and accelerometer handles.
 * pump() offers an event to the listener first, and handle() translates whatever it does not take,
 * scaling positions to pixels and acceleration to g. Real fingers and an emulated mouse touch
 * share one touch list, so fingers_, nextFinger_ and mouseTouchDown_ record which of them are
 * down. Controller and sensor events need openDevices(), since the constructor starts the event
 * queue alone.
 */
#include "engine/input/sdl/sdl_input_source.h"

#include "engine/core/log.h"
#include "engine/input/sdl/sdl_key_map.h"

namespace engine {
namespace {
constexpr float kStandardGravity = 9.80665f;
}  // namespace

SdlInputSource::SdlInputSource() {
    // The event queue alone (the window starts it too); devices wait for openDevices.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        Log::warning(std::string("SDL events are not available: ") + SDL_GetError());
}

void SdlInputSource::openDevices() {
    if (devicesOpen_) return;
    // Set before the start-up attempt, so later calls return at once even if it failed.
    devicesOpen_ = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0)
        Log::warning(std::string("Game controllers are not available: ") + SDL_GetError());
    openAccelerometer();
}

SdlInputSource::~SdlInputSource() {
    // Handles are closed before their subsystems quit. SDL counts subsystem starts, so quitting
    // events here does not end them for another user that started them as well.
    if (pad_) SDL_GameControllerClose(pad_);
    if (accel_) SDL_SensorClose(accel_);
    if (devicesOpen_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlInputSource::openAccelerometer() {
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            accel_ = SDL_SensorOpen(i);
            if (accel_)
                Log::info(std::string("Tilt from the accelerometer ") + SDL_SensorGetName(accel_));
            // The search ends at the first accelerometer even if it did not open. accel_ is then
            // null, which leaves tilt to a controller's own sensor.
            return;
        }
}

void SdlInputSource::openController(int index, InputState& s) {
    // One controller at a time: while pad_ is set, further ones are ignored.
    if (pad_ || !SDL_IsGameController(index)) return;
    pad_ = SDL_GameControllerOpen(index);
    if (!pad_) return;
    // index is a position in SDL's device list and can change, whereas removal events carry the
    // instance id, so that is the one kept.
    padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
    const char* name = SDL_GameControllerName(pad_);
    s.setPadConnected(true, name ? name : "controller");
    if (SDL_GameControllerHasSensor(pad_, SDL_SENSOR_ACCEL) && !accel_)
        SDL_GameControllerSetSensorEnabled(pad_, SDL_SENSOR_ACCEL, SDL_TRUE);
    Log::info(std::string("Game controller connected: ") + (name ? name : "?"));
}

// Replaces SDL's finger ids with small numbers. Without create, an unknown finger gives -1, which
// lets callers drop motion or lifts for touches they no longer track.
int SdlInputSource::fingerId(SDL_FingerID id, bool create) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    const int n = nextFinger_++;
    fingers_.emplace(id, n);
    return n;
}

void SdlInputSource::pump(InputState& s) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A true result from the listener consumes the event, so the game's state never sees it.
        if (listener && listener(e)) continue;
        handle(e, s);
    }
}

void SdlInputSource::handle(const SDL_Event& e, InputState& s) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // While keyboardTaken_ is set, presses and releases are both dropped, but text input
            // below is still collected.
            if (!keyboardTaken_)
                s.setKey(keyFromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            s.addText(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            // SDL also sends mouse events made from finger touches; taking them would count one
            // finger twice, as itself and as the mouse.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            s.setMousePosition(
                Vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)) * pixelScale_);
            // The emulated touch always has id 0; real fingers restart from 1, so the two do not
            // collide.
            if (mouseTouchDown_) s.touchMove(0, s.mousePosition());
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // Every button other than left and right counts as 2, extra side buttons included.
            const int b = e.button.button == SDL_BUTTON_LEFT    ? 0
                          : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                : 2;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            s.setMouseButton(b, down);
            const Vec2 p =
                Vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)) * pixelScale_;
            s.setMousePosition(p);
            // The mouse stands in for a finger only while no real one is down. mouseTouchDown_
            // keeps each emulated lift paired with an earlier press.
            if (b == 0 && emulateTouchWithMouse && fingers_.empty()) {
                if (down && !mouseTouchDown_) s.touchDown(0, p);
                if (!down && mouseTouchDown_) s.touchUp(0, p);
                mouseTouchDown_ = down;
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            s.addScroll(e.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
            s.touchDown(fingerId(e.tfinger.fingerId, true),
                        Vec2(e.tfinger.x, e.tfinger.y) * screen_);
            break;
        case SDL_FINGERMOTION:
            if (int id = fingerId(e.tfinger.fingerId, false); id >= 0)
                s.touchMove(id, Vec2(e.tfinger.x, e.tfinger.y) * screen_);
            break;
        case SDL_FINGERUP:
            if (int id = fingerId(e.tfinger.fingerId, false); id >= 0) {
                s.touchUp(id, Vec2(e.tfinger.x, e.tfinger.y) * screen_);
                fingers_.erase(e.tfinger.fingerId);
                // Numbering restarts only after the last finger lifts; restarting sooner could
                // give a new finger the number of one still down.
                if (fingers_.empty()) nextFinger_ = 1;
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            openController(e.cdevice.which, s);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (pad_ && e.cdevice.which == padId_) {
                SDL_GameControllerClose(pad_);
                pad_ = nullptr;
                padId_ = -1;
                s.setPadConnected(false);
                // Without a device accelerometer the last reading came from this controller, so it
                // is cleared and tiltSource() can fall back to the keys.
                if (!accel_) s.setAccelerometer(std::nullopt);
                Log::info("Game controller disconnected");
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            s.setPadButton(padButtonFromSdl(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const PadAxis a = padAxisFromSdl(e.caxis.axis);
            // 32767 maps to exactly 1; the lowest value, -32768, lands just below -1 and
            // setPadAxis() clamps it.
            s.setPadAxis(a, static_cast<float>(e.caxis.value) / 32767.f);
            break;
        }
        case SDL_CONTROLLERSENSORUPDATE:
            // The device's own accelerometer takes precedence, so the two sensors never overwrite
            // each other's readings.
            if (e.csensor.sensor == SDL_SENSOR_ACCEL && !accel_)
                s.setAccelerometer(Vec3(e.csensor.data[0], e.csensor.data[1], e.csensor.data[2]) /
                                   kStandardGravity);
            break;
        case SDL_SENSORUPDATE:
            if (accel_ && e.sensor.which == SDL_SensorGetInstanceID(accel_))
                s.setAccelerometer(Vec3(e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]) /
                                   kStandardGravity);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Releases that happen while the window is unfocused may not arrive, so everything
                // held is let go now. The touch bookkeeping must be cleared with it: a
                // mouseTouchDown_ left true would keep the next click from starting a touch.
                s.releaseAll();
                mouseTouchDown_ = false;
                fingers_.clear();
                nextFinger_ = 1;
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
