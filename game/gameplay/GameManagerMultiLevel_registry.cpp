// GameManagerMultiLevel: its fields, statics and operations in the class registry, so the
// scene's buttons and the console reach them by name.

#include "engine/core/class_registry.h"
#include "game/gameplay/GameManagerMultiLevel.h"

namespace game {

// Pairs each name string with a member pointer, so the compiler checks the C++ side while the
// string is free text: renaming a member still needs its string kept, or lookups by the old name
// no longer find it.
void GameManagerMultiLevel::registerClass() {
    using G = GameManagerMultiLevel;
    // Runs first so that the base class has its entry before inherit names it below.
    // GameManager::registerClass makes the same call, so the base registration can run more than
    // once.
    LevelManagerCore::registerClass();
    // The instance lambda reads _instance each time it is called, so a manager created after
    // registration is still found.
    engine::registerClass<G>("GameManagerMultiLevel")
        .instance([] { return _instance; })
        .staticField("_instance", &_instance)
        .inherit<LevelManagerCore>("LevelManagerCore")
        .field("levels", &G::levels)
        .field("LevelPosition", &G::LevelPosition)
        .field("levelNoText", &G::levelNoText)
        .field("LevelCompleteLevelNumber", &G::LevelCompleteLevelNumber)
        .field("LevelFailedLevelNumber", &G::LevelFailedLevelNumber)
        .field("LevelPausedLevelNumber", &G::LevelPausedLevelNumber)
        .field("LevelFailedPopUpscr", &G::LevelFailedPopUpscr)
        .op("SkipLevel", &G::SkipLevel)
        .op("reviveme", &G::reviveme)
        .op("setLevel", &G::setLevel)
        .op("hideAdoptiveBannerAd", &G::hideAdoptiveBannerAd)
        .op("Hidebanner", &G::Hidebanner)
        .op("AD_Pellinor", &G::AD_Pellinor)
        .op("setSteeringSize", &G::setSteeringSize)
        .op("SteeringSize", &G::SteeringSize)
        .op("Music", &G::Music)
        .op("Sound", &G::Sound)
        .op("NextMusic", &G::NextMusic)
        .op("PreviousMusic", &G::PreviousMusic)
        .op("StopMusic", &G::StopMusic);
}

}  // namespace game
