#pragma once
// The game's scenes by build index and name, each with the builder that lays it out.

#include <vector>

#include "engine/core/scene.h"

namespace content {

/// The game's own scenes: 0 the splash scene, 1 "MainMenu", 2 "Gameplay", 3 "GameplayCity",
/// 4 "multiLevel", 5 "FreeDrive" (the free-drive map, reached from the menu by name).
std::vector<engine::SceneEntry> gameScenes();

/// Samples, demos and developer tools, reached by name only and never part of the game's
/// own list: the test drive, the render sample, the console demo and the level map.
std::vector<engine::SceneEntry> developerScenes();

/// What the engine is given: the game's scenes, then the developer scenes (so that a
/// developer scene never takes a build index the game could reach).
std::vector<engine::SceneEntry> buildList();

/// Registers the operations and fields of content's own components with the class registry.
void registerContentClasses();

}  // namespace content
