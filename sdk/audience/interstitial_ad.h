/*
 * Gives a full-screen ad's shared callback slots their interstitial names. The public members are
 * references into the object callbacks_ owns, so a handler assigned here lands in the slot the
 * network side runs. The base class is built first, so callbacks_ exists when the references bind.
 */
#pragma once
// A full-screen interstitial of the audience network.
//
//   auto ad = std::make_unique<InterstitialAd>(placementId);
//   ad->Register(managerObject);
//   ad->InterstitialAdDidLoad = [] { … };
//   ad->LoadAd();

#include <string>

#include "sdk/audience/full_screen_audience_ad.h"

namespace sdk::audience {

class InterstitialAd : public FullScreenAudienceAd {
  public:
    explicit InterstitialAd(std::string placementId)
        : FullScreenAudienceAd(std::move(placementId), AdFormat::Interstitial) {}

    AdCallback<>& InterstitialAdDidLoad = callbacks_->didLoad;
    AdCallback<const std::string&>& InterstitialAdDidFailWithError = callbacks_->didFail;
    AdCallback<>& InterstitialAdWillLogImpression = callbacks_->willLogImpression;
    AdCallback<>& InterstitialAdDidClick = callbacks_->didClick;
    AdCallback<>& InterstitialAdDidClose = callbacks_->didClose;
    AdCallback<>& InterstitialAdActivityDestroyed = callbacks_->activityDestroyed;
};

}  // namespace sdk::audience
