/*
 * Turns the sandbox's current screen state into overlay items on each call and keeps none of it.
 * Banners are added first, then the full-screen ad if one is open. A button press comes back as
 * the action number handed out with it.
 */
#include "app/ad_overlay.h"

#include <cmath>
#include <string>

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "sdk/sandbox/ad_overlay_layout.h"
#include "sdk/sandbox/ad_sandbox.h"

namespace app {

void AdOverlay::collectOverlay(std::vector<engine::OverlayItem>& out) {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    sdk::AdScreen& screen = sdk::AdSandbox::instance().screen();
    for (const sdk::BannerOnScreen& b : screen.visibleBanners(w, h)) {
        const engine::Vec2 min(static_cast<float>(b.rect.x), static_cast<float>(b.rect.y));
        const engine::Vec2 size(static_cast<float>(b.rect.width),
                                static_cast<float>(b.rect.height));
        sdk::AdOverlayLayout::banner(
            out, engine::Rect{min, min + size},
            sdk::testCreative(b.state.network, b.state.format, b.state.test));
    }
    const auto open = screen.fullScreen();
    if (!open) return;
    const engine::Vec2 size(static_cast<float>(w), static_cast<float>(h));
    const sdk::AdCreative ad = sdk::testCreative(open->network, open->format, open->test);
    if (open->format == sdk::AdFormat::Rewarded) {
        // Rounds up, so 4.2 s left gives 5 and the count stays at 1 through the last second.
        // Without the 1e-6, a rounding error in the subtraction could turn exactly 3 s into 4.
        const int left = static_cast<int>(std::ceil(open->viewLength - open->elapsed - 1e-6));
        sdk::AdOverlayLayout::rewarded(out, size, ad, left, kSkip, kClose);
    } else {
        sdk::AdOverlayLayout::interstitial(out, size, ad, kClose);
    }
}

void AdOverlay::overlayPressed(int action) {
    // Skipping early and closing both end the view; the sandbox tells skip from complete by
    // the time watched.
    if (action == kClose || action == kSkip) sdk::AdSandbox::instance().closeFullScreen();
}

}  // namespace app
