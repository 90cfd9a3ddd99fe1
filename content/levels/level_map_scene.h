#pragma once
// "LevelMap": levels seen from straight above, for designers (parkade --map MODE N|all).
// Each level is laid out as its scene builder makes it; with "all", every level of the mode
// in a grid in level order (left to right, top to bottom), for a contact sheet. The
// autopilot's planned route is drawn over each level: forward moves green, reverse red.

#include <string>

#include "engine/core/scene.h"

namespace content {

struct LevelMapRequest {
    std::string mode = "Modern";
    int number = 1;  // 0: every level of the mode
    bool drawRoutes = true;

    static LevelMapRequest& instance();
};

engine::SceneEntry levelMapSceneEntry();

}  // namespace content
