#pragma once
// A full-screen rewarded ad: shown with a handler for the reward the player earns by
// watching to the end. A skipped view earns nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/mobileads/ad_request.h"
#include "sdk/mobileads/full_screen_ad.h"

namespace sdk::mobileads {

struct Reward {
    std::string Type = "coins";
    double Amount = 1;
};

class RewardedAd : public FullScreenAd {
  public:
    using LoadCallback =
        std::function<void(std::shared_ptr<RewardedAd>, std::optional<LoadAdError>)>;
    static void Load(const std::string& adUnitId, const AdRequest& request,
                     LoadCallback completion);
    /// earned runs on the callback worker, before the closed event, when the view completes.
    void Show(std::function<void(const Reward&)> earned);
    Reward GetRewardItem() const { return Reward{}; }

    RewardedAd(std::string unit, ResponseInfo info)
        : FullScreenAd(AdFormat::Rewarded, std::move(unit), std::move(info)) {}
};

}  // namespace sdk::mobileads
