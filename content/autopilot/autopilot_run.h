#pragma once
// "AutopilotRun": one level as its scene builder lays it out, with the player's car (the
// roster's car 0) on the start point, driven by the autopilot. The app plays it headless
// (parkade --headless --autopilot MODE N) and in a window behind a chase camera.

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace content {

struct AutopilotRequest {
    std::string mode = "Modern";
    int number = 1;

    static AutopilotRequest& instance();
};

struct AutopilotResult {
    bool won = false;     // the car entered the bay's centre
    float seconds = 0.f;  // game time from the start to entering the bay (or to giving up)
    int crashes = 0;      // contacts with obstacles tagged "isfailed"
    int replans = 0;      // new plans made after the car strayed
    std::string why;      // why it was lost
};

engine::SceneEntry autopilotSceneEntry();

/// The outcome of the loaded autopilot scene, once it is decided: won, given up, or still
/// driving after timeLimit seconds of game time (lost).
std::optional<AutopilotResult> autopilotOutcome(engine::Engine& engine, float timeLimit);

/// "Modern 7: won in 23.4 s, 0 crashes" or "City 3: lost in 240 s, 1 crash (why)".
std::string describe(const std::string& mode, int number, const AutopilotResult& result);

}  // namespace content
