#include "sdk/mobileads/interstitial_ad.h"

#include "sdk/mobileads/ad_loader.h"

namespace sdk::mobileads {

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest& request,
                          LoadCallback completion) {
    AdLoader::load(AdFormat::Interstitial, adUnitId, request,
                   [adUnitId, completion = std::move(completion)](
                       const ResponseInfo& info, const std::optional<LoadAdError>& error) {
                       if (!completion) return;
                       if (error) return completion(nullptr, error);
                       completion(std::make_shared<InterstitialAd>(adUnitId, info), std::nullopt);
                   });
}

}  // namespace sdk::mobileads
