#pragma once
// What interstitial, rewarded and app-open ads share: they are loaded once, shown once,
// and report the full-screen events on the sandbox's callback worker:
//   shown: opened, impression (and clicked when the player clicks), then closed when the
//          view ends (by itself after its view length headless, or by the close button);
//   not shown (already shown, destroyed, another ad open, or the network fails): failed
//          to open, with the error.

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "sdk/mobileads/ad_error.h"
#include "sdk/mobileads/ad_event.h"
#include "sdk/sandbox/ad_kind.h"

namespace sdk::mobileads {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
  public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    /// True until the ad is shown or destroyed.
    bool CanShowAd() const { return !shown_ && !destroyed_; }
    /// No event follows, and the ad cannot be shown.
    void Destroy() { destroyed_ = true; }
    const ResponseInfo& GetResponseInfo() const { return info_; }
    const std::string& GetAdUnitID() const { return unit_; }

    AdEvent<> OnAdImpressionRecorded;
    AdEvent<> OnAdClicked;
    AdEvent<> OnAdFullScreenContentOpened;
    AdEvent<> OnAdFullScreenContentClosed;
    AdEvent<const AdError&> OnAdFullScreenContentFailed;

  protected:
    FullScreenAd(AdFormat format, std::string unit, ResponseInfo info)
        : format_(format), unit_(std::move(unit)), info_(std::move(info)) {}
    /// Shows the ad; completed runs (before closed) when a view ends watched to the end.
    void present(std::function<void()> completed = {});

  private:
    void failToOpen(int code, std::string message);
    void ended(ViewEnd end, const std::function<void()>& completed);

    const AdFormat format_;
    const std::string unit_;
    const ResponseInfo info_;
    std::atomic<bool> shown_{false};
    std::atomic<bool> destroyed_{false};
};

}  // namespace sdk::mobileads
