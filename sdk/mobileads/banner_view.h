#pragma once
// A banner view of the mobile ads client: a unit id, a size and a screen position. It is
// visible from creation, shows its ad as soon as one loads unless hidden, and can be moved
// and destroyed. Handlers may be added any number of times; all of them run, on the
// sandbox's callback worker.

#include <memory>
#include <string>

#include "sdk/mobileads/ad_error.h"
#include "sdk/mobileads/ad_event.h"
#include "sdk/mobileads/ad_request.h"
#include "sdk/mobileads/ad_size.h"

namespace sdk::mobileads {

class BannerView {
  public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    /// Destroys the view.
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    /// Asks for an ad; a later load replaces the answer of an earlier one still under way.
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void SetPosition(AdPosition position);
    /// Takes the view off the screen for good; later calls do nothing, no event follows.
    void Destroy();

    bool IsDestroyed() const;
    bool IsLoaded() const;
    bool IsVisible() const;
    const std::string& GetAdUnitID() const;
    AdSize GetAdSize() const;
    AdPosition GetPosition() const;
    float GetWidthInPixels() const;
    float GetHeightInPixels() const;
    ResponseInfo GetResponseInfo() const;

    struct State;

  private:
    std::shared_ptr<State> s_;

  public:
    AdEvent<>& OnBannerAdLoaded;
    AdEvent<const LoadAdError&>& OnBannerAdLoadFailed;
    AdEvent<>& OnAdImpressionRecorded;
    AdEvent<>& OnAdClicked;
};

}  // namespace sdk::mobileads
