/*
 * Combines keys, controller and pointer into named axes and a tilt vector. Two function-local
 * statics hold everything: the InputState that event sources fill, and the smoothed key values
 * that update() moves on. getAxis() and acceleration() only read those smoothed values, so
 * update() has to run once per frame, after the new key events are in, or keys would seem to have
 * no effect there.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Smoothed {
    float horizontal = 0.f;
    float vertical = 0.f;
    float tiltKeys = 0.f;
};

Smoothed& smoothed() {
    static Smoothed s;
    return s;
}

// Opposite keys held together cancel to 0, while two keys for the same side still count as 1.
float keyPair(Key negA, Key negB, Key posA, Key posB) {
    const InputState& s = Input::state();
    float v = 0.f;
    if (s.key(negA) || s.key(negB)) v -= 1.f;
    if (s.key(posA) || s.key(posB)) v += 1.f;
    return v;
}

float deadZone(float v) {
    // Values outside the zone pass unscaled, so the output jumps from 0 to 0.15 at the edge.
    return std::abs(v) < 0.15f ? 0.f : v;
}

float horizontalKeys() {
    return keyPair(Key::Left, Key::A, Key::Right, Key::D);
}
float verticalKeys() {
    return keyPair(Key::Down, Key::S, Key::Up, Key::W);
}

float padHorizontal() {
    return deadZone(Input::state().padAxis(PadAxis::LeftX));
}
float padVertical() {
    const InputState& s = Input::state();
    const float triggers = s.padAxis(PadAxis::RightTrigger) - s.padAxis(PadAxis::LeftTrigger);
    // The triggers win over the stick once they differ by more than 0.05. The stick is negated
    // because its y is positive downward, while the axis is positive upward.
    return std::abs(triggers) > 0.05f ? triggers : -deadZone(s.padAxis(PadAxis::LeftY));
}

// Toward the target at 3 per second; reversing snaps through 0 first.
float approach(float current, float target, float dt) {
    // From 0.5 toward -1 with dt 0.1, the value drops to 0 and then steps 0.3 to -0.3. A target of
    // 0 skips this, so a released key eases out.
    if (target != 0.f && current != 0.f && (target > 0.f) != (current > 0.f)) current = 0.f;
    const float step = 3.f * dt;
    if (current < target) return std::min(current + step, target);
    return std::max(current - step, target);
}

}  // namespace

InputState& Input::state() {
    static InputState s;
    return s;
}

float Input::getAxisRaw(std::string_view name) {
    const InputState& s = state();
    // Keys and stick add up here, hence the clamp; getAxis() instead lets a deflected stick
    // replace the keys.
    if (name == "Horizontal") return std::clamp(horizontalKeys() + padHorizontal(), -1.f, 1.f);
    if (name == "Vertical") return std::clamp(verticalKeys() + padVertical(), -1.f, 1.f);
    if (name == "Brake")
        return s.key(Key::Space) || s.padButton(PadButton::South) ||
                       s.padButton(PadButton::LeftShoulder)
                   ? 1.f
                   : 0.f;
    if (name == "Mouse X") return s.mouseDelta().x * 0.1f;
    if (name == "Mouse Y") return -s.mouseDelta().y * 0.1f;
    if (name == "Mouse ScrollWheel") return s.scroll();
    return 0.f;
}

float Input::getAxis(std::string_view name) {
    // The controller's analogue values are used as they are; keys are smoothed.
    if (name == "Horizontal") {
        const float pad = padHorizontal();
        return pad != 0.f ? pad : smoothed().horizontal;
    }
    if (name == "Vertical") {
        const float pad = padVertical();
        return pad != 0.f ? pad : smoothed().vertical;
    }
    return getAxisRaw(name);
}

Touch Input::getTouch(int i) {
    const auto& t = state().touches();
    if (i < 0 || i >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<std::size_t>(i)];
}

TiltSource Input::tiltSource() {
    if (state().accelerometer()) return TiltSource::Accelerometer;
    if (state().padConnected()) return TiltSource::Controller;
    return TiltSource::Keys;
}

Vec3 Input::acceleration() {
    float x = 0.f;
    switch (tiltSource()) {
        case TiltSource::Accelerometer:
            // The optional holds a value here, because tiltSource() has just tested it.
            return *state().accelerometer();
        case TiltSource::Controller:
            x = std::clamp(padHorizontal(), -1.f, 1.f);
            break;
        case TiltSource::Keys:
            x = smoothed().tiltKeys;
            break;
    }
    // Held like a steering wheel, face up: gravity goes into the screen.
    return {x, 0.f, -std::sqrt(std::max(0.f, 1.f - x * x))};
}

void Input::update(float dt) {
    Smoothed& s = smoothed();
    s.horizontal = approach(s.horizontal, horizontalKeys(), dt);
    s.vertical = approach(s.vertical, verticalKeys(), dt);
    // Key tilt stops at 0.8 and moves at 3 × 0.7 = 2.1 per second, so full tilt takes about 0.38
    // seconds.
    s.tiltKeys = approach(s.tiltKeys, horizontalKeys() * 0.8f, dt * 0.7f);
}

void Input::reset() {
    smoothed() = Smoothed{};
    // The whole InputState is replaced too, so held keys, touches, controller state and the
    // accelerometer reading are dropped along with the smoothed axes.
    state() = InputState{};
}

}  // namespace engine
