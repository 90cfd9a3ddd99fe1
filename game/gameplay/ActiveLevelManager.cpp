#include "game/gameplay/ActiveLevelManager.h"

#include "game/gameplay/GameManager.h"

namespace game {
namespace {

// The multi-level manager of the mode "multiLevel"; null until that mode has its manager.
LevelManagerCore* multiLevelManager() {
    return nullptr;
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
