/*
 * Forwards loading to the shared ad loader with the rewarded format, and shows the ad with the
 * caller's reward handler wrapped for it.
 */
#include "sdk/mobileads/rewarded_ad.h"

#include "sdk/mobileads/ad_loader.h"

namespace sdk::mobileads {

void RewardedAd::Load(const std::string& adUnitId, const AdRequest& request,
                      LoadCallback completion) {
    AdLoader::loadAd<RewardedAd>(AdFormat::Rewarded, adUnitId, request, std::move(completion));
}

void RewardedAd::Show(std::function<void(const Reward&)> earned) {
    // The reward is copied into the closure, and an empty handler is skipped.
    present([earned = std::move(earned), reward = GetRewardItem()] {
        if (earned) earned(reward);
    });
}

}  // namespace sdk::mobileads
