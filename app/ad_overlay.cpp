#include "app/ad_overlay.h"

#include <cmath>
#include <string>

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/render/ad_overlay_layout.h"
#include "sdk/sandbox/ad_sandbox.h"

namespace app {
namespace {

// Each network's test creative: its display name, colour, headline and call to action.
engine::AdCreative creativeOf(sdk::AdNetwork network, sdk::AdFormat format, bool test) {
    engine::AdCreative ad;
    const char* name = "Mobile Ads";
    switch (network) {
        case sdk::AdNetwork::MobileAds:
            break;
        case sdk::AdNetwork::Audience:
            name = "Audience Network";
            ad.headline = "Every spot, one tap";
            ad.callToAction = "Learn More";
            ad.accent = {0.42f, 0.27f, 0.85f, 1.f};
            break;
        case sdk::AdNetwork::VideoAds:
            name = "Video Ads";
            ad.headline = "Drive. Park. Win.";
            ad.callToAction = "Play Now";
            ad.accent = {0.93f, 0.42f, 0.1f, 1.f};
            break;
    }
    ad.network = engine::cat(name, " ", sdk::formatName(format), test ? " (test unit)" : "");
    return ad;
}

}  // namespace

void AdOverlay::collectOverlay(std::vector<engine::OverlayItem>& out) {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    sdk::AdScreen& screen = sdk::AdSandbox::instance().screen();
    for (const sdk::BannerOnScreen& b : screen.visibleBanners(w, h)) {
        const engine::Vec2 min(static_cast<float>(b.rect.x), static_cast<float>(b.rect.y));
        const engine::Vec2 size(static_cast<float>(b.rect.width),
                                static_cast<float>(b.rect.height));
        engine::AdOverlayLayout::banner(out, engine::Rect{min, min + size},
                                        creativeOf(b.state.network, b.state.format, b.state.test));
    }
    const auto open = screen.fullScreen();
    if (!open) return;
    const engine::Vec2 size(static_cast<float>(w), static_cast<float>(h));
    const engine::AdCreative ad = creativeOf(open->network, open->format, open->test);
    if (open->format == sdk::AdFormat::Rewarded) {
        const int left = static_cast<int>(std::ceil(open->viewLength - open->elapsed - 1e-6));
        engine::AdOverlayLayout::rewarded(out, size, ad, left, kSkip, kClose);
    } else {
        engine::AdOverlayLayout::interstitial(out, size, ad, kClose);
    }
}

void AdOverlay::overlayPressed(int action) {
    // Skipping early and closing both end the view; the sandbox tells skip from complete by
    // the time watched.
    if (action == kClose || action == kSkip) sdk::AdSandbox::instance().closeFullScreen();
}

}  // namespace app
