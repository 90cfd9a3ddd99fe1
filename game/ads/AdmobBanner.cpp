#include "game/ads/AdmobBanner.h"

#include "engine/core/class_registry.h"
#include "sdk/mobileads/banner_view.h"

namespace game {

void AdmobBanner::hideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdmobBanner::registerClass() {
    engine::registerClass<AdmobBanner>("AdmobBanner").op("hideBanner", &AdmobBanner::hideBanner);
}

}  // namespace game
