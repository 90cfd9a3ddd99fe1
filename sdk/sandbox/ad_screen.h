#pragma once
// What the sandboxed networks have on screen: banner views with their place and size, the
// open full-screen ad, and native ad panels. The window draws it; headless, tests and the
// console ask it. Thread-safe, except that panel checks run on the main thread.

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/sandbox/ad_kind.h"
#include "sdk/sandbox/banner_layout.h"

namespace sdk {

struct BannerState {
    AdNetwork network = AdNetwork::MobileAds;
    AdFormat format = AdFormat::Banner;  // Banner or Rectangle
    std::string unit;
    BannerSize size;
    BannerPlacement placement;
    bool visible = true;  // the view is not hidden
    bool loaded = false;  // it holds an ad
    bool test = false;    // a test ad
};

struct BannerOnScreen {
    int id = 0;
    BannerState state;
    PixelRect rect;
};

struct FullScreenDef {
    AdNetwork network = AdNetwork::MobileAds;
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    double viewLength = 1;
    ViewEnd end = ViewEnd::Complete;  // how it ends by itself
    bool test = false;
    std::function<void(ViewEnd)> onEnd;  // runs on the callback worker
};

struct FullScreenOnScreen {
    AdNetwork network = AdNetwork::MobileAds;
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    double elapsed = 0;
    double viewLength = 1;
    bool test = false;
};

/// A full-screen ad that has just ended, with its end handler still to run.
struct EndedView {
    std::function<void(ViewEnd)> onEnd;
    ViewEnd end = ViewEnd::Complete;
};

class AdScreen {
  public:
    int addBanner(BannerState state);
    /// Changes a banner in place; nothing for an unknown id.
    void updateBanner(int id, const std::function<void(BannerState&)>& change);
    void removeBanner(int id);
    std::optional<BannerState> banner(int id) const;
    /// Banners that show an ad now (loaded and not hidden), placed on a screen of that size.
    std::vector<BannerOnScreen> visibleBanners(int screenWidth, int screenHeight) const;

    /// False when a full-screen ad is open already.
    bool openFullScreen(FullScreenDef def);
    std::optional<FullScreenOnScreen> fullScreen() const;
    /// Advances the open ad; it ends when autoEnd is set and its view length has passed.
    std::optional<EndedView> advance(double dt, bool autoEnd);
    /// The player closes the open ad: skipped before its view length, else its own end.
    std::optional<EndedView> close();

    /// A native panel is on screen while onScreen() says so (asked on the main thread).
    int addPanel(AdNetwork network, std::string unit, std::function<bool()> onScreen);
    void removePanel(int id);

    /// An ad of that kind on screen now; empty network or format matches any.
    bool isShowing(std::optional<AdNetwork> network, std::optional<AdFormat> format) const;
    void clear();

  private:
    struct Panel {
        AdNetwork network;
        std::string unit;
        std::function<bool()> onScreen;
    };
    struct OpenView {
        FullScreenDef def;
        double elapsed = 0;
    };
    static EndedView endOf(OpenView& view, ViewEnd end);

    mutable std::mutex mutex_;
    int nextId_ = 1;
    std::map<int, BannerState> banners_;
    std::map<int, Panel> panels_;
    std::optional<OpenView> open_;
};

}  // namespace sdk
