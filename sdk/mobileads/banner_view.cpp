/*
 * Keeps a banner's state in a shared State, while the sandbox screen holds what is displayed under
 * screenId. Loads and impressions finish later in scheduled closures, which reach State rather
 * than the view, so the view may be gone by then. Each load takes a new generation number, and an
 * answer counts only if its number is still the latest. Destroy ends it all: later calls return
 * early and late answers are dropped.
 */
#include "sdk/mobileads/banner_view.h"

#include <mutex>

#include "engine/core/screen.h"
#include "sdk/mobileads/ad_loader.h"
#include "sdk/mobileads/test_units.h"
#include "sdk/sandbox/ad_sandbox.h"

namespace sdk::mobileads {

// unit, size, format and screenId are set during construction and read without the lock; the mutex
// is for the fields that change afterwards, such as position, generation, loaded and info.
struct BannerView::State {
    std::string unit;
    AdSize size;
    AdFormat format;
    mutable std::mutex mutex;
    AdPosition position;
    int screenId = 0;
    unsigned generation = 0;  // of the latest load
    bool destroyed = false;
    bool loaded = false;
    bool impressed = false;  // one impression per loaded ad that is seen
    ResponseInfo info;
    AdEvent<> loadedEvent;
    AdEvent<const LoadAdError&> failedEvent;
    AdEvent<> impressionEvent;
    AdEvent<> clickEvent;

    // The format follows from the size: a fixed 300 x 250 gives Rectangle, while 320 x 50 gives
    // Banner.
    State(std::string u, AdSize s, AdPosition p)
        : unit(std::move(u)),
          size(s),
          format(s.IsMediumRectangle() ? AdFormat::Rectangle : AdFormat::Banner),
          position(p) {}
};

namespace {

// The first time a loaded ad is visible, the view records an impression (at the next tick).
void noteImpression(const std::shared_ptr<BannerView::State>& s) {
    // Takes the mutex itself, so callers must not hold it: std::mutex is not recursive.
    std::lock_guard lock(s->mutex);
    if (s->destroyed || !s->loaded || s->impressed) return;
    auto shown = AdSandbox::instance().screen().banner(s->screenId);
    if (!shown || !shown->visible) return;
    // Set before the event is scheduled, so a second Show before the next tick adds no second
    // impression.
    s->impressed = true;
    AdSandbox::instance().schedule(0, [s] {
        if (!s->destroyed) s->impressionEvent.raise();
    });
}

// The size's pixels on the current screen.
PixelRect pixelSize(const AdSize& size) {
    // An empty placement is enough, since only the width and height of the result are used.
    return BannerLayout::place(size.bannerSize(), {}, engine::Screen::width(),
                               engine::Screen::height());
}

}  // namespace

// The public event references bind to the events inside State, which works because s_ is declared,
// and so initialised, before them.
BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : s_(std::make_shared<State>(std::move(adUnitId), size, position)),
      OnBannerAdLoaded(s_->loadedEvent),
      OnBannerAdLoadFailed(s_->failedEvent),
      OnAdImpressionRecorded(s_->impressionEvent),
      OnAdClicked(s_->clickEvent) {
    BannerState state;
    state.network = AdNetwork::MobileAds;
    state.format = s_->format;
    state.unit = s_->unit;
    state.size = size.bannerSize();
    state.placement.position = position;
    state.test = TestUnits::isTestUnit(s_->unit);
    s_->screenId = AdSandbox::instance().screen().addBanner(state);
}

BannerView::~BannerView() {
    Destroy();
}

void BannerView::LoadAd(const AdRequest& request) {
    unsigned generation = 0;
    {
        std::lock_guard lock(s_->mutex);
        if (s_->destroyed) return;
        // With two loads under way the numbers are 1 and 2; when answer 1 arrives, generation is 2
        // and it is dropped without an event.
        generation = ++s_->generation;
    }
    // A weak pointer, so a pending load doesn't keep the state of a deleted view alive.
    std::weak_ptr<State> weak = s_;
    AdLoader::load(
        s_->format, s_->unit, request,
        [weak, generation](const ResponseInfo& info, const std::optional<LoadAdError>& error) {
            auto s = weak.lock();
            if (!s) return;
            {
                std::lock_guard lock(s->mutex);
                if (s->destroyed || s->generation != generation) return;
                // A failed load leaves loaded and info alone, so an ad from an earlier load still
                // counts. A success clears impressed, which gives the new ad its own impression.
                if (!error) {
                    s->loaded = true;
                    s->impressed = false;
                    s->info = info;
                }
            }
            // Events are raised with the mutex released, so a handler may call the view's locking
            // methods, such as Hide or Destroy, without a deadlock.
            if (error) {
                s->failedEvent.raise(*error);
                return;
            }
            AdSandbox::instance().screen().updateBanner(s->screenId,
                                                        [](BannerState& b) { b.loaded = true; });
            s->loadedEvent.raise();
            // Comes after the loaded handlers: if one of them hides the banner, no impression is
            // noted here.
            noteImpression(s);
        });
}

void BannerView::Show() {
    {
        std::lock_guard lock(s_->mutex);
        if (s_->destroyed) return;
    }
    AdSandbox::instance().screen().updateBanner(s_->screenId,
                                                [](BannerState& b) { b.visible = true; });
    // Covers an ad that loaded while hidden: its impression is due at the first Show. The lock
    // above is already released, as noteImpression needs it.
    noteImpression(s_);
}

void BannerView::Hide() {
    std::lock_guard lock(s_->mutex);
    if (s_->destroyed) return;
    AdSandbox::instance().screen().updateBanner(s_->screenId,
                                                [](BannerState& b) { b.visible = false; });
}

void BannerView::SetPosition(AdPosition position) {
    std::lock_guard lock(s_->mutex);
    if (s_->destroyed) return;
    s_->position = position;
    AdSandbox::instance().screen().updateBanner(s_->screenId, [position](BannerState& b) {
        b.placement.position = position;
        // Drops any top value too, so the new position isn't left beside an older one.
        b.placement.top.reset();
    });
}

// Can be called repeatedly: the flag lets the banner be removed once, so the destructor may follow
// an explicit Destroy.
void BannerView::Destroy() {
    std::lock_guard lock(s_->mutex);
    if (s_->destroyed) return;
    s_->destroyed = true;
    AdSandbox::instance().screen().removeBanner(s_->screenId);
}

bool BannerView::IsDestroyed() const {
    std::lock_guard lock(s_->mutex);
    return s_->destroyed;
}

bool BannerView::IsLoaded() const {
    std::lock_guard lock(s_->mutex);
    return s_->loaded && !s_->destroyed;
}

bool BannerView::IsVisible() const {
    // Asks the screen rather than State; a banner the screen no longer has counts as not visible.
    auto b = AdSandbox::instance().screen().banner(s_->screenId);
    return b && b->visible;
}

const std::string& BannerView::GetAdUnitID() const {
    return s_->unit;
}
AdSize BannerView::GetAdSize() const {
    return s_->size;
}

AdPosition BannerView::GetPosition() const {
    std::lock_guard lock(s_->mutex);
    return s_->position;
}

float BannerView::GetWidthInPixels() const {
    // Worked out from the screen size at each call, so the result can change with the resolution.
    return static_cast<float>(pixelSize(s_->size).width);
}

float BannerView::GetHeightInPixels() const {
    return static_cast<float>(pixelSize(s_->size).height);
}

ResponseInfo BannerView::GetResponseInfo() const {
    std::lock_guard lock(s_->mutex);
    return s_->info;
}

}  // namespace sdk::mobileads
