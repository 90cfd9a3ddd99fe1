#pragma once
// A full-screen rewarded video of the audience network. RewardedVideoAdComplete reports a
// view watched to the end (grant the reward there); a skipped view only closes.

#include <string>

#include "sdk/audience/full_screen_audience_ad.h"

namespace sdk::audience {

class RewardedVideoAd : public FullScreenAudienceAd {
  public:
    explicit RewardedVideoAd(std::string placementId)
        : FullScreenAudienceAd(std::move(placementId), AdFormat::Rewarded) {}

    AdCallback<>& RewardedVideoAdDidLoad = callbacks_->didLoad;
    AdCallback<const std::string&>& RewardedVideoAdDidFailWithError = callbacks_->didFail;
    AdCallback<>& RewardedVideoAdWillLogImpression = callbacks_->willLogImpression;
    AdCallback<>& RewardedVideoAdDidClick = callbacks_->didClick;
    AdCallback<>& RewardedVideoAdComplete = callbacks_->complete;
    AdCallback<>& RewardedVideoAdDidClose = callbacks_->didClose;
    AdCallback<>& RewardedVideoAdActivityDestroyed = callbacks_->activityDestroyed;
};

}  // namespace sdk::audience
