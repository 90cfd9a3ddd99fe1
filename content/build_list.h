#pragma once
// The game's scenes by build index and name, each with the builder that lays it out.

#include <vector>

#include "engine/core/scene.h"

namespace content {

/// 0 the splash scene, 1 "MainMenu", 2 "Gameplay", 3 "GameplayCity", 4 "multiLevel", then
/// scenes reached by name only (the free-drive and test-drive scenes).
std::vector<engine::SceneEntry> buildList();

/// Registers the operations and fields of content's own components with the class registry.
void registerContentClasses();

}  // namespace content
