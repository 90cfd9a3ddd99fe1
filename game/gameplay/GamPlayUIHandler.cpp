/*
 * Turns the pause and end screen buttons into named commands for the live level manager and hides
 * the screen once the command is delivered. Each button method goes through forward, which returns
 * false when it finds no manager, and then the screen stays as it is. A static pointer holds the
 * surviving handler across scene loads.
 */
#include "game/gameplay/GamPlayUIHandler.h"

#include "engine/core/class_registry.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "game/gameplay/ActiveLevelManager.h"
#include "game/gameplay/LevelManagerCore.h"

namespace game {

void GamPlayUIHandler::onCreate() {
    if (Instance && Instance != this) {
        entity().scene().engine().destroy(entity());
        return;
    }
    Instance = this;
    entity().scene().engine().keepAcrossLoads(entity());
}

void GamPlayUIHandler::onDestroy() {
    // A destroyed duplicate also gets here, and it must not clear the pointer to the survivor.
    if (Instance == this) Instance = nullptr;
}

bool GamPlayUIHandler::forward(const std::string& name) {
    LevelManagerCore* level = firstAliveLevelManager();
    if (!level) return false;
    level->gamemanagerbtn(name);
    // True means that a manager was found and called, not that it knew the name.
    return true;
}

void GamPlayUIHandler::hide(engine::Ref<engine::Entity>& screen) {
    if (engine::Entity* e = screen.get()) e->setActive(false);
}

void GamPlayUIHandler::Resume() {
    if (forward("Resume")) hide(PauseScreen);
}

void GamPlayUIHandler::Restart() {
    if (forward("Restart")) hide(PauseScreen);
}

void GamPlayUIHandler::Next() {
    if (forward("Next")) hide(LevelCompleteScreen);
}

void GamPlayUIHandler::Home() {
    if (forward("Home")) hide(LevelCompleteScreen);
}

void GamPlayUIHandler::registerClass() {
    using H = GamPlayUIHandler;
    engine::registerClass<H>("GamPlayUIHandler")
        .instance([] { return Instance; })
        .staticField("Instance", &Instance)
        .field("PauseScreen", &H::PauseScreen)
        .field("LevelFailedScreen", &H::LevelFailedScreen)
        .field("LevelCompleteScreen", &H::LevelCompleteScreen)
        .op("Resume", &H::Resume)
        .op("Restart", &H::Restart)
        .op("Next", &H::Next)
        .op("Home", &H::Home);
}

}  // namespace game
