#pragma once
// The autopilot plays a level in the game itself: a level of each mode in that mode's level
// scene ("Gameplay", "GameplayCity", "multiLevel"), with the player's chosen car, the level
// manager and the crash detector deciding the outcome. A mode with no scene in the build
// list plays in "AutopilotRun": the level as its scene builder lays it out, the roster's
// car 0 on the start point, and a probe that counts what the crash detector counts.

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
    std::string scene;    // the scene it was played in
};

engine::SceneEntry autopilotSceneEntry();

/// Loads the level to play (its level scene, or "AutopilotRun") and puts the autopilot in
/// the car; false (with the problem in `why`) when it cannot be played.
bool startAutopilot(engine::Engine& engine, const std::string& mode, int number, std::string& why);

/// The outcome of the loaded autopilot scene, once it is decided: won, given up, or still
/// driving after timeLimit seconds of game time (lost).
std::optional<AutopilotResult> autopilotOutcome(engine::Engine& engine, float timeLimit);

/// "Modern 7 (Gameplay): won in 23.4 s, 0 crashes" or "City 3 (GameplayCity): lost in …".
std::string describe(const std::string& mode, int number, const AutopilotResult& result);

}  // namespace content
