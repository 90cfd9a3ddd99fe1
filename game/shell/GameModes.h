#pragma once
// The game's modes in one table: the name stored under "thisModeSelected", the level scene
// it plays in (name and build index), its number of levels, its unlock key and where the
// chosen level is kept. The menu, the level managers and the level-skip reward look a mode
// up here instead of comparing mode names.

#include <cstdint>
#include <span>
#include <string_view>

#include "game/shell/PlayerState.h"

namespace game {

struct GameMode {
    std::string_view name;       // "Modern", "City", "multiLevel"
    std::string_view sceneName;  // the level scene it plays in
    int sceneIndex = -1;         // that scene's build index
    int levelCount = 0;          // levels 1..levelCount
    const IntKey* unlockKey = nullptr;
    std::int32_t* chosenLevel = nullptr;  // the LevelSelection number of this mode
};

/// The free-drive scene: not a mode (nothing is stored for it), reached by name from the
/// menu and told apart by its build index when a reward pays out.
inline constexpr std::string_view kFreeDriveSceneName = "FreeDrive";
inline constexpr int kFreeDriveSceneIndex = 5;

/// The three modes, in the menu's order: "Modern", "City", "multiLevel".
std::span<const GameMode> gameModes();

/// The mode of that name, or null for any other name (an empty or damaged stored mode).
const GameMode* findGameMode(std::string_view name);

/// The mode of the stored "thisModeSelected", or null.
const GameMode* storedGameMode();

}  // namespace game
