/*
 * Keeps the mode rows in one static array and finds them by name, given or stored. The span and
 * pointers handed out refer to that array, so they stay valid for the rest of the run.
 */
#include "game/shell/GameModes.h"

#include <array>

#include "game/shell/LevelSelection.h"

namespace game {
namespace {

const std::array<GameMode, 3>& table() {
    // Rows hold addresses, so readers see the current level number. "Modern" and "City" share one,
    // so choosing a level for either replaces the other's.
    static const std::array<GameMode, 3> modes{{
        {"Modern", "Gameplay", 2, 60, &keys::unlockModernlevels,
         &LevelSelection::levelselectionnumber},
        {"City", "GameplayCity", 3, 60, &keys::unlockCitylevels,
         &LevelSelection::levelselectionnumber},
        {"multiLevel", "multiLevel", 4, 10, &keys::unlockMultilevels,
         &LevelSelection::multilevelselectionnumber},
    }};
    return modes;
}

}  // namespace

std::span<const GameMode> gameModes() {
    return table();
}

const GameMode* findGameMode(std::string_view name) {
    for (const GameMode& mode : table())
        if (mode.name == name) return &mode;
    return nullptr;
}

const GameMode* storedGameMode() {
    return findGameMode(PlayerState::get(keys::thisModeSelected));
}

}  // namespace game
