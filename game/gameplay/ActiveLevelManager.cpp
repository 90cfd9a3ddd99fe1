#include "game/gameplay/ActiveLevelManager.h"

#include "game/gameplay/GameManager.h"
#include "game/gameplay/GameManagerMultiLevel.h"

namespace game {
namespace {

// The multi-level manager of the mode "multiLevel", while its scene is loaded.
LevelManagerCore* multiLevelManager() {
    return GameManagerMultiLevel::_instance;
}

}  // namespace

LevelManagerCore* levelManagerForMode(std::string_view mode) {
    if (mode == "multiLevel") return multiLevelManager();
    return GameManager::_instance;
}

LevelManagerCore* firstAliveLevelManager() {
    if (GameManager* level = GameManager::_instance) return level;
    return multiLevelManager();
}

}  // namespace game
