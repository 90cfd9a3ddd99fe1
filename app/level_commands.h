#pragma once
// The level designers' commands: --map (shows levels from above) and --autopilot.

#include <string>

#include "app/app_options.h"

namespace app {

/// Checks --map MODE N|all and points the first scene at the level map; the problem, or
/// empty.
std::string prepareLevelMap(AppOptions& options);

}  // namespace app
