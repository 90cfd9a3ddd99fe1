/*
 * Ties the manager's menu banner to this component, requesting it at start and hiding its view on
 * disable; without a manager neither does anything.
 */
#include "game/ads/AdoptiveAd.h"

#include "engine/core/class_registry.h"
#include "game/ads/AdsManager.h"
#include "sdk/mobileads/banner_view.h"

namespace game {

void AdoptiveAd::onStart() {
    if (AdsManager* ads = AdsManager::Instance) ads->ShowBanner();
}

void AdoptiveAd::onDisable() {
    if (AdsManager* ads = AdsManager::Instance; ads && ads->bannerAd) ads->bannerAd->Hide();
}

void AdoptiveAd::registerClass() {
    engine::registerClass<AdoptiveAd>("AdoptiveAd");
}

}  // namespace game
