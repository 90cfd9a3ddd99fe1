#pragma once
// A full-screen interstitial ad, loaded through the static Load.
//
//   InterstitialAd::Load(unitId, request, [](std::shared_ptr<InterstitialAd> ad,
//                                            std::optional<LoadAdError> error) { … });

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/mobileads/ad_request.h"
#include "sdk/mobileads/full_screen_ad.h"

namespace sdk::mobileads {

class InterstitialAd : public FullScreenAd {
  public:
    /// Exactly one of ad and error is set.
    using LoadCallback =
        std::function<void(std::shared_ptr<InterstitialAd>, std::optional<LoadAdError>)>;
    /// The completion runs on the sandbox's callback worker.
    static void Load(const std::string& adUnitId, const AdRequest& request,
                     LoadCallback completion);
    void Show() { present(); }

    InterstitialAd(std::string unit, ResponseInfo info)
        : FullScreenAd(AdFormat::Interstitial, std::move(unit), std::move(info)) {}
};

}  // namespace sdk::mobileads
