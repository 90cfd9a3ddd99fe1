/*
 * Mirrors the panel's state onto the preferred network's rectangle: enabling hides it, disabling
 * shows it unless the entity is being destroyed, and without a manager nothing happens.
 */
#include "game/ads/AdsControlPanel.h"

#include "engine/core/class_registry.h"
#include "engine/core/entity.h"
#include "game/ads/AdsManager.h"

namespace game {

void AdsControlPanel::onEnable() {
    if (AdsManager* ads = AdsManager::Instance) ads->hideMediumRectAdPriority();
}

void AdsControlPanel::onDisable() {
    if (entity().isDestroying()) return;
    if (AdsManager* ads = AdsManager::Instance) ads->ShowMediumRectAdPriority();
}

void AdsControlPanel::registerClass() {
    engine::registerClass<AdsControlPanel>("AdsControlPanel");
}

}  // namespace game
