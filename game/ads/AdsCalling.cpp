/*
 * Starts the gameplay routine on the manager itself, so the routine belongs to the manager and not
 * to this scene's component.
 */
#include "game/ads/AdsCalling.h"

#include "engine/core/class_registry.h"
#include "engine/platform/reachability.h"
#include "game/ads/AdsManager.h"

namespace game {

void AdsCalling::onStart() {
    if (!engine::Reachability::isOnline()) return;
    if (AdsManager* ads = AdsManager::Instance) ads->startRoutine(ads->InitilizeAdGameplay());
}

void AdsCalling::registerClass() {
    engine::registerClass<AdsCalling>("AdsCalling");
}

}  // namespace game
