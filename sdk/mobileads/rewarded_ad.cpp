#include "sdk/mobileads/rewarded_ad.h"

#include "sdk/mobileads/ad_loader.h"

namespace sdk::mobileads {

void RewardedAd::Load(const std::string& adUnitId, const AdRequest& request,
                      LoadCallback completion) {
    AdLoader::load(AdFormat::Rewarded, adUnitId, request,
                   [adUnitId, completion = std::move(completion)](
                       const ResponseInfo& info, const std::optional<LoadAdError>& error) {
                       if (!completion) return;
                       if (error) return completion(nullptr, error);
                       completion(std::make_shared<RewardedAd>(adUnitId, info), std::nullopt);
                   });
}

void RewardedAd::Show(std::function<void(const Reward&)> earned) {
    present([earned = std::move(earned), reward = GetRewardItem()] {
        if (earned) earned(reward);
    });
}

}  // namespace sdk::mobileads
