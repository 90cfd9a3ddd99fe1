/*
 * Keeps a banner as an entry on the sandbox's screen, found again through screenId_. The
 * constructor adds it hidden, LoadAd marks it loaded, place makes it visible and sets where it
 * stands, and Dispose removes it. Scheduled work holds the id and shared pointers instead of the
 * view, so the view may go while a load is pending.
 */
#include "sdk/audience/ad_view.h"

#include "sdk/sandbox/ad_sandbox.h"

namespace sdk::audience {

int heightOf(AdSize size) {
    switch (size) {
        case AdSize::BANNER_HEIGHT_50:
            return 50;
        case AdSize::BANNER_HEIGHT_90:
            return 90;
        case AdSize::RECTANGLE_HEIGHT_250:
            return 250;
    }
    return 50;
}

AdView::AdView(std::string placementId, AdSize size)
    : AudienceAd(std::move(placementId),
                 size == AdSize::RECTANGLE_HEIGHT_250 ? AdFormat::Rectangle : AdFormat::Banner) {
    BannerState state;
    state.network = AdNetwork::Audience;
    state.format = format_;
    state.unit = placement_;
    state.size = BannerSize{BannerSize::Kind::Fixed, -1, heightOf(size)};
    state.placement.position = ScreenPosition::Top;
    state.visible = false;
    screenId_ = AdSandbox::instance().screen().addBanner(state);
}

AdView::~AdView() {
    Dispose();
}

void AdView::LoadAd() {
    auto callbacks = callbacks_;
    const int id = screenId_;
    startLoad(
        [callbacks, id] {
            // The entry is marked before the game hears of the load, so a didLoad handler finds it
            // up to date.
            AdSandbox::instance().screen().updateBanner(id,
                                                        [](BannerState& b) { b.loaded = true; });
            callbacks->didLoad();
        },
        [callbacks](const std::string& error) { callbacks->didFail(error); });
}

bool AdView::place(AdPosition position, double y) {
    if (core_->disposed || !core_->loaded) return false;
    AdSandbox& sandbox = AdSandbox::instance();
    // Read before the update below, because only the step from hidden to visible logs an
    // impression: Show(TOP) and then Show(BOTTOM) moves the banner but logs once.
    const bool wasVisible = sandbox.screen().banner(screenId_).value_or(BannerState{}).visible;
    sandbox.screen().updateBanner(screenId_, [position, y](BannerState& b) {
        b.visible = true;
        b.placement.position =
            position == AdPosition::BOTTOM ? ScreenPosition::Bottom : ScreenPosition::Top;
        // Drops an earlier custom height; otherwise Show(30.0) followed by Show(BOTTOM) would keep
        // a top of 30.
        b.placement.top.reset();
        if (position == AdPosition::CUSTOM) b.placement.top = y;
    });
    if (!wasVisible)
        sandbox.schedule(0, [callbacks = callbacks_, core = core_] {
            if (core->alive()) callbacks->willLogImpression();
        });
    return true;
}

bool AdView::Show(AdPosition position) {
    return place(position, 0);
}
bool AdView::Show(double y) {
    return place(AdPosition::CUSTOM, y);
}

void AdView::Dispose() {
    // The exchange lets one call through, since the destructor comes here again after an explicit
    // Dispose.
    if (core_->disposed.exchange(true)) return;
    AdSandbox::instance().screen().removeBanner(screenId_);
}

}  // namespace sdk::audience
