/*
 * Hands app-open loads to the shared loader, with the orientation as the extra argument that ends
 * up in the new ad's constructor.
 */
#include "sdk/mobileads/app_open_ad.h"

#include "sdk/mobileads/ad_loader.h"

namespace sdk::mobileads {

void AppOpenAd::Load(const std::string& adUnitId, ScreenOrientation orientation,
                     const AdRequest& request, LoadCallback completion) {
    AdLoader::loadAd<AppOpenAd>(AdFormat::AppOpen, adUnitId, request, std::move(completion),
                                orientation);
}

}  // namespace sdk::mobileads
