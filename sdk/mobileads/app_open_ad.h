/*
 * Adds a screen orientation to the shared full-screen ad; the value given to Load travels through
 * the loader into the finished ad.
 */
#pragma once
// A full-screen app-open ad, shown when the game comes to the foreground.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/mobileads/ad_request.h"
#include "sdk/mobileads/full_screen_ad.h"

namespace sdk::mobileads {

enum class ScreenOrientation { Portrait, Landscape };

class AppOpenAd : public FullScreenAd {
  public:
    using LoadCallback =
        std::function<void(std::shared_ptr<AppOpenAd>, std::optional<LoadAdError>)>;
    static void Load(const std::string& adUnitId, ScreenOrientation orientation,
                     const AdRequest& request, LoadCallback completion);
    // Passes no completion, so a view watched to its end records no reward.
    void Show() { present(); }
    ScreenOrientation Orientation() const { return orientation_; }

    // Public because the loader builds the ad with std::make_shared.
    AppOpenAd(std::string unit, ResponseInfo info, ScreenOrientation orientation)
        : FullScreenAd(AdFormat::AppOpen, std::move(unit), std::move(info)),
          orientation_(orientation) {}

  private:
    ScreenOrientation orientation_;
};

}  // namespace sdk::mobileads
