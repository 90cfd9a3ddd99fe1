#pragma once
// A script run's own data folder, removed when the run ends however it ends: a failed
// script, an error the game did not catch, a crash, Ctrl+C.
//
// make() creates the folder and splits the process in two: the game goes on in a child, and
// the original process (the one the shell or the test runner waits for) only waits for it,
// then removes the folder and ends the way the game ended (its exit code, or its signal).
// Ctrl+C and kill reach the game and end it; its keeper still cleans up. Call it before any
// other thread is started.

#include <string>

namespace app {

class TemporaryDataFolder {
  public:
    /// The folder made under the system's temporary folder; empty (logged) if none could be
    /// made. Returns only in the game's process.
    static std::string make();
};

}  // namespace app
