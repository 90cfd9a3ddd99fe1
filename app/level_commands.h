#pragma once
// The level designers' commands: --map (shows levels from above) and --autopilot.

#include <string>

#include "app/app_options.h"

namespace app {

/// Checks --map MODE N|all and points the first scene at the level map; the problem, or
/// empty.
std::string prepareLevelMap(AppOptions& options);
/// Checks --autopilot MODE N|A-B|all; in a window points the first scene at the level.
std::string prepareAutopilot(AppOptions& options);

class GameSession;
/// Headless: the autopilot plays each level asked for and prints one line per level, then
/// a summary. Exit code 0 when every level was won without a crash.
int runAutopilot(GameSession& session);

}  // namespace app
