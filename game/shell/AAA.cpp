/*
 * Queues one delayed call at scene start that loads the menu, and registers that same call as
 * "Up".
 */
#include "game/shell/AAA.h"

#include "engine/core/class_registry.h"
#include "engine/core/engine.h"

namespace game {

void AAA::onStart() {
    invokeLater("Up", kDelaySeconds, [this] { Up(); });
}

void AAA::Up() {
    entity().scene().engine().loadScene("MainMenu");
}

void AAA::registerClass() {
    engine::registerClass<AAA>("AAA").op("Up", &AAA::Up);
}

}  // namespace game
