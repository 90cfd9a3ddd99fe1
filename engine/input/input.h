#pragma once
// Input: what the game reads, as static calls on the process's InputState.
//
// Axes by name:
//   "Horizontal"  left/right arrows, A/D, the controller's left stick    -1..1, smoothed
//   "Vertical"    up/down arrows, W/S, the controller's triggers          -1..1, smoothed
//   "Brake"       space, the controller's A button or left shoulder      0 or 1
//   "Mouse X", "Mouse Y"   the pointer's movement this frame × 0.1 (y up positive)
//   "Mouse ScrollWheel"    the wheel's movement this frame
// Unknown names read 0. Smoothed axes move toward the keys at 3 per second and snap to 0
// when reversed, as players expect; getAxisRaw reads the keys as they are.
//
// Tilt (acceleration): the device's accelerometer where there is one, else the controller's
// left stick, else the left/right keys, as a gravity vector in g with x the sideways tilt.

#include <string_view>

#include "engine/core/math.h"
#include "engine/input/input_state.h"

namespace engine {

enum class TiltSource { Accelerometer, Controller, Keys };

class Input {
  public:
    static InputState& state();

    static bool getKey(Key k) { return state().key(k); }
    static bool getKeyDown(Key k) { return state().keyDown(k); }
    static bool getKeyUp(Key k) { return state().keyUp(k); }
    static bool anyKey() { return state().anyKey(); }
    static bool getMouseButton(int b) { return state().mouseButton(b); }
    static bool getMouseButtonDown(int b) { return state().mouseButtonDown(b); }
    static bool getMouseButtonUp(int b) { return state().mouseButtonUp(b); }
    /// Pixels, origin top left.
    static Vec2 mousePosition() { return state().mousePosition(); }

    static float getAxis(std::string_view name);
    static float getAxisRaw(std::string_view name);

    static int touchCount() { return static_cast<int>(state().touches().size()); }
    /// The i-th touch; a default Touch for an index out of range.
    static Touch getTouch(int i);

    static Vec3 acceleration();
    static TiltSource tiltSource();

    /// Moves the smoothed axes on by dt real seconds (the input module, once a frame).
    static void update(float dt);
    /// Forgets the smoothed axes (tests).
    static void reset();
};

}  // namespace engine
