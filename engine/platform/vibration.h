#pragma once
// Device vibration: a short rumble of the game controller where there is one, else nothing.
// The input module installs the rumble once it has a controller.

#include <functional>

namespace engine {

class Vibration {
  public:
    /// Vibrates once. Returns true when something rumbled.
    static bool vibrate();
    /// The rumble of the connected controller; it returns false when there is none.
    static void setRumble(std::function<bool()> rumble);
    /// How often vibrate() was called since start (for tests and the console).
    static int requests();
};

}  // namespace engine
