#pragma once
// The parkade command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    bool headless = false;
    std::string script;      // --script FILE: run it headless, exit non-zero on failures
    std::string dataDir;     // --data-dir DIR
    std::uint64_t seed = 1;  // --seed N
    std::string scene;       // --scene NAME|INDEX: start there instead of the splash
    double seconds = 0;      // --seconds S: headless run length (0: until the game quits)
    double fps = 60;         // --fps N: simulated frames per second headless
    bool help = false;
    std::string screenshot;      // --screenshot FILE: save the last frame as PNG, then quit
    bool simulatedTime = false;  // a window run whose frames each advance 1/60 s (benchmarks)
    int frames = 0;              // --frames N: the window runs N frames, then quits (0: until quit)
    bool fullscreen = false;     // --fullscreen
    int windowWidth = 1280;      // --window WxH
    int windowHeight = 720;
    std::string consoleFile;  // --console FILE: lines typed into the in-game console at start
    std::vector<std::string> passThrough;  // options for the subsystems (ads, remote, …)
    bool checkLevels = false;              // --check-levels: check every level file and quit
    // --autopilot MODE LEVEL (headless): the autopilot plays the level; --map MODE LEVEL:
    // the window shows the level from above with the autopilot's route ("all": every level)
    std::string levelMode;
    std::string levelNumber;
    bool autopilot = false;
    bool map = false;
};

/// Parses argv; nullopt with an error message for a bad command line.
std::optional<AppOptions> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usageText();

}  // namespace app
