#pragma once
// Turns a level into scene objects.
//
//   <root>            LevelRoot; hidden or shown as a whole by the level manager
//     Ground          the ground slab (tag "Ground"), its top at y = 0, with its surface
//     Obstacles/<n>   one static collider per obstacle, tagged as the file says ("isfailed"
//                     for what counts as a crash), with its look
//     ParkingBay      the painted bay at the bay's pose
//       Target        the trigger (tag "Comple") over the bay's centre region
//     ParkingBay N    the level's further bays (`bays`), N = 2, 3, …, each with its Target
//     Markings        the painted lines, arrows and other bays (looks only)
//     Decoration      trees, lamps, signs (looks only, no colliders)
//   <start point>     an empty object at the car's start position and heading
//
// A level that cannot be played is refused: its root holds a LevelRoot with the problem
// and nothing else, an error line says why, and its start point stands at the origin.

#include <string>

#include "content/levels/level_data.h"
#include "engine/core/scene.h"

namespace content {

struct BuiltLevel {
    engine::Entity* root = nullptr;
    engine::Entity* startPoint = nullptr;
    bool playable = false;
};

/// The level's root, named name, under parent (a root of the scene when null).
engine::Entity& buildLevelRoot(engine::Scene& scene, const LevelData& level, engine::Entity* parent,
                               const std::string& name);
/// An object at the car's start pose, named name, under parent.
engine::Entity& buildStartPoint(engine::Scene& scene, const LevelData& level,
                                engine::Entity* parent, const std::string& name);

/// Loads level `number` of the mode from the bundled files and builds its root under
/// levelParent ("Level N") and its start point under startParent ("Start N").
BuiltLevel buildLevel(engine::Scene& scene, const std::string& mode, int number,
                      engine::Entity* levelParent, engine::Entity* startParent);

/// The same for every level of the mode, in level order, so that child L - 1 of each
/// container is level L. Returns how many were refused.
int buildModeLevels(engine::Scene& scene, const std::string& mode, engine::Entity& levelParent,
                    engine::Entity& startParent);

}  // namespace content
