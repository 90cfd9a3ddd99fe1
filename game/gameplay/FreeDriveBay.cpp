/*
 * Turns the player's car entering the trigger into a win request, leaving payment and panels to
 * the free-drive manager.
 */
#include "game/gameplay/FreeDriveBay.h"

#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "game/gameplay/ContactTags.h"
#include "game/gameplay/FreeModeManager.h"

namespace game {

void FreeDriveBay::onTriggerEnter(engine::Collider& other) {
    if (!taggedObject(other, "Player")) return;
    // Set before the manager is looked up, so the bay records the visit even when no manager is
    // live.
    reached = true;
    FreeModeManager* manager = FreeModeManager::_instance;
    if (!manager) return;
    const engine::Entity* bay = entity().parent() ? entity().parent() : &entity();
    engine::Log::info("Free drive: the car reached " + bay->name());
    manager->iswin = true;
}

void FreeDriveBay::registerClass() {
    engine::registerClass<FreeDriveBay>("FreeDriveBay").field("reached", &FreeDriveBay::reached);
}

}  // namespace game
