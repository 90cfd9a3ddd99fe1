// FreeModeManager: its fields, static and operations in the class registry, so the scene's
// buttons and the console reach them by name ("FreeModeManager.iswin").

#include "engine/core/class_registry.h"
#include "game/gameplay/FreeModeManager.h"

namespace game {

void FreeModeManager::registerClass() {
    using F = FreeModeManager;
    engine::registerClass<F>("FreeModeManager")
        .instance([] { return _instance; })
        .staticField("_instance", &_instance)
        .inherit<LevelManagerCore>("LevelManagerCore")
        .field("ModernModeNameText", &F::ModernModeNameText)
        .field("CityModeNameText", &F::CityModeNameText)
        .field("FreeModeLevelPosition", &F::FreeModeLevelPosition)
        .field("failedTimeText", &F::failedTimeText)
        .field("failedTotalReward", &F::failedTotalReward)
        .field("DanceObj", &F::DanceObj)
        .op("alltextofPanel", &F::alltextofPanel)
        .op("setLevel", &F::setLevel)
        .op("SkipLevel", &F::SkipLevel);
}

}  // namespace game
