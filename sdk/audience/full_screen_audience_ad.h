#pragma once
// What the audience network's interstitial and rewarded ads share: a loaded ad is valid
// until it is shown once. A shown ad logs its impression, then, when the view ends, the
// rewarded ad reports completion (watched to the end), the ad reports closed, and the
// ad's activity reports destroyed. A view that ends "unknown" (closed by the system) skips
// the closed report: the activity is destroyed without being closed first.

#include <memory>
#include <string>

#include "sdk/audience/ad_callback.h"
#include "sdk/audience/audience_ad.h"

namespace sdk::audience {

class FullScreenAudienceAd : public AudienceAd {
  public:
    /// Loaded, not shown yet, not disposed.
    bool IsValid() const { return core_->loaded && !core_->disposed; }
    void Dispose() { dispose(); }
    void LoadAd();
    /// False (nothing shown) when the ad is not valid, another ad is open, or the network
    /// fails to show it.
    bool Show();

    /// The game's callbacks, under each ad type's own names. complete runs for rewarded
    /// ads only.
    struct Callbacks {
        AdCallback<> didLoad;
        AdCallback<const std::string&> didFail;
        AdCallback<> willLogImpression;
        AdCallback<> didClick;
        AdCallback<> complete;
        AdCallback<> didClose;
        AdCallback<> activityDestroyed;
    };

  protected:
    FullScreenAudienceAd(std::string placement, AdFormat format)
        : AudienceAd(std::move(placement), format) {}

    const std::shared_ptr<Callbacks> callbacks_ = std::make_shared<Callbacks>();
};

}  // namespace sdk::audience
