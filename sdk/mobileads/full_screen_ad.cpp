/*
 * Takes a full-screen ad through its single show. present claims the ad, asks the sandbox for a
 * decision and opens the view; ended runs when that view ends. Refusals go through failToOpen,
 * which raises the failure event on a later tick, not inside the Show call.
 */
#include "sdk/mobileads/full_screen_ad.h"

#include "sdk/sandbox/ad_sandbox.h"

namespace sdk::mobileads {

void FullScreenAd::failToOpen(int code, std::string message) {
    // Recorded before the message is moved into the closure below.
    AdSandbox::instance().record(LedgerKind::ShowFail, AdNetwork::MobileAds, format_, unit_,
                                 message);
    // Needs an ad owned by a shared_ptr, as the loader makes them; otherwise shared_from_this
    // throws.
    auto self = shared_from_this();
    AdSandbox::instance().schedule(0, [self, error = AdError(code, std::move(message))] {
        self->OnAdFullScreenContentFailed.raise(error);
    });
}

void FullScreenAd::present(std::function<void()> completed) {
    if (destroyed_) return failToOpen(1, "The ad has been destroyed.");
    // The exchange lets one caller through even if two race. A later failure doesn't reset it:
    // after a code 3 refusal, the next Show fails with code 1.
    if (shown_.exchange(true)) return failToOpen(1, "The ad has already been shown.");
    AdSandbox& sandbox = AdSandbox::instance();
    const ShowDecision d = sandbox.decideShow(AdNetwork::MobileAds, format_);
    if (d.fails) return failToOpen(d.error.code, d.error.message);

    auto self = shared_from_this();
    FullScreenDef def;
    def.network = AdNetwork::MobileAds;
    def.format = format_;
    def.unit = unit_;
    def.viewLength = d.viewLength;
    def.end = d.end;
    def.test = info_.IsTestAd();
    // Holding self keeps the ad alive while the view is open, even if the game drops its pointer.
    def.onEnd = [self, completed](ViewEnd end) { self->ended(end, completed); };
    if (!sandbox.openFullScreen(std::move(def)))
        return failToOpen(3, "Another full-screen ad is already showing.");
    sandbox.schedule(0, [self, click = d.click] {
        if (self->destroyed_) return;
        self->OnAdFullScreenContentOpened.raise();
        self->OnAdImpressionRecorded.raise();
        if (!click) return;
        AdSandbox::instance().record(LedgerKind::Click, AdNetwork::MobileAds, self->format_,
                                     self->unit_);
        self->OnAdClicked.raise();
    });
}

void FullScreenAd::ended(ViewEnd end, const std::function<void()>& completed) {
    AdSandbox& sandbox = AdSandbox::instance();
    // A reward needs both a complete view and a completion. A destroyed ad still gets its ledger
    // entries, but its callbacks stay silent.
    if (end == ViewEnd::Complete && completed) {
        sandbox.record(LedgerKind::Reward, AdNetwork::MobileAds, format_, unit_);
        if (!destroyed_) completed();
    }
    sandbox.record(LedgerKind::Close, AdNetwork::MobileAds, format_, unit_, viewEndName(end));
    if (!destroyed_) OnAdFullScreenContentClosed.raise();
}

}  // namespace sdk::mobileads
