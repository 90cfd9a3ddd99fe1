/*
 * Sends interstitial loads through the shared loader, which builds the ad from the unit id and
 * response information alone.
 */
#include "sdk/mobileads/interstitial_ad.h"

#include "sdk/mobileads/ad_loader.h"

namespace sdk::mobileads {

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest& request,
                          LoadCallback completion) {
    AdLoader::loadAd<InterstitialAd>(AdFormat::Interstitial, adUnitId, request,
                                     std::move(completion));
}

}  // namespace sdk::mobileads
