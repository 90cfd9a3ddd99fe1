// GameManager: its fields, statics and operations in the class registry, so the scene's
// buttons and the console reach them by name.

#include "engine/core/class_registry.h"
#include "game/gameplay/GameManager.h"

namespace game {

// Describes the class to the registry as one chained expression, each string paired with a member
// pointer or a static's address. A lookup goes by the string, so a renamed C++ member can keep its
// old registered name and stay reachable.
void GameManager::registerClass() {
    using G = GameManager;
    // The base goes in before the derived class that refers to it by name in inherit.
    LevelManagerCore::registerClass();
    // Both statics are given by address, so the registry works on the live variables, while the
    // instance lambda returns whatever _instance holds at the time of the call.
    engine::registerClass<G>("GameManager")
        .instance([] { return _instance; })
        .staticField("_instance", &_instance)
        .staticField("removeMediumBanner", &removeMediumBanner)
        .inherit<LevelManagerCore>("LevelManagerCore")
        .field("ModernModeNameText", &G::ModernModeNameText)
        .field("CityModeNameText", &G::CityModeNameText)
        .field("modeText", &G::modeText)
        .field("modernlevels", &G::modernlevels)
        .field("citylevels", &G::citylevels)
        .field("modernLevelPosition", &G::modernLevelPosition)
        .field("cityLevelPosition", &G::cityLevelPosition)
        .field("DanceObj", &G::DanceObj)
        .field("Volume", &G::Volume)
        .field("directionalLight", &G::directionalLight)
        .field("girl1", &G::girl1)
        .field("girl2", &G::girl2)
        .field("girl3", &G::girl3)
        .field("SkipButton", &G::SkipButton)
        .op("SkipLevel", &G::SkipLevel)
        .op("reviveme", &G::reviveme)
        .op("StopCouroutineComplete", &G::StopCouroutineComplete)
        .op("setLevel", &G::setLevel)
        .op("setSteeringSize", &G::setSteeringSize)
        .op("SteeringSize", &G::SteeringSize)
        .op("Music", &G::Music)
        .op("Sound", &G::Sound)
        .op("NextMusic", &G::NextMusic)
        .op("PreviousMusic", &G::PreviousMusic)
        .op("StopMusic", &G::StopMusic);
}

}  // namespace game
