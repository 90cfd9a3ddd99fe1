#pragma once
// A full-screen interstitial of the audience network.
//
//   auto ad = std::make_unique<InterstitialAd>(placementId);
//   ad->Register(managerObject);
//   ad->InterstitialAdDidLoad = [] { … };
//   ad->LoadAd();

#include <memory>
#include <string>

#include "sdk/audience/ad_callback.h"
#include "sdk/audience/full_screen_audience_ad.h"

namespace sdk::audience {

class InterstitialAd : public FullScreenAudienceAd {
  public:
    explicit InterstitialAd(std::string placementId)
        : FullScreenAudienceAd(std::move(placementId), AdFormat::Interstitial) {}

    void LoadAd();
    bool Show();

    struct Callbacks {
        AdCallback<> didLoad;
        AdCallback<const std::string&> didFail;
        AdCallback<> willLogImpression;
        AdCallback<> didClick;
        AdCallback<> didClose;
        AdCallback<> activityDestroyed;
    };

  private:
    const std::shared_ptr<Callbacks> callbacks_ = std::make_shared<Callbacks>();

  public:
    AdCallback<>& InterstitialAdDidLoad = callbacks_->didLoad;
    AdCallback<const std::string&>& InterstitialAdDidFailWithError = callbacks_->didFail;
    AdCallback<>& InterstitialAdWillLogImpression = callbacks_->willLogImpression;
    AdCallback<>& InterstitialAdDidClick = callbacks_->didClick;
    AdCallback<>& InterstitialAdDidClose = callbacks_->didClose;
    AdCallback<>& InterstitialAdActivityDestroyed = callbacks_->activityDestroyed;
};

}  // namespace sdk::audience
