/*
 * Takes a full-screen ad from load to the end of its view. Show asks the sandbox for a decision,
 * opens the view with ended as its end handler, uses up the load and schedules the impression and
 * a possible click. The ledger entries for reward and close are written even when the ad is gone;
 * the game's callbacks need core->alive().
 */
#include "sdk/audience/full_screen_audience_ad.h"

#include "sdk/sandbox/ad_sandbox.h"

namespace sdk::audience {
namespace {

using Callbacks = FullScreenAudienceAd::Callbacks;

// A rewarded view that ends Complete gives complete, didClose, activityDestroyed; Skip gives the
// last two, Unknown only the last. alive() is asked before each one because a handler may dispose
// the ad in between.
void ended(const std::shared_ptr<AdCore>& core, const std::shared_ptr<Callbacks>& c,
           const std::string& placement, AdFormat format, ViewEnd end) {
    AdSandbox& sandbox = AdSandbox::instance();
    if (end == ViewEnd::Complete && format == AdFormat::Rewarded) {
        sandbox.record(LedgerKind::Reward, AdNetwork::Audience, format, placement);
        if (core->alive()) c->complete();
    }
    if (end != ViewEnd::Unknown) {
        sandbox.record(LedgerKind::Close, AdNetwork::Audience, format, placement, viewEndName(end));
        if (core->alive()) c->didClose();
    }
    if (core->alive()) c->activityDestroyed();
}

}  // namespace

void FullScreenAudienceAd::LoadAd() {
    auto c = callbacks_;
    startLoad([c] { c->didLoad(); }, [c](const std::string& error) { c->didFail(error); });
}

bool FullScreenAudienceAd::Show() {
    if (!IsValid()) return false;
    AdSandbox& sandbox = AdSandbox::instance();
    const ShowDecision d = sandbox.decideShow(AdNetwork::Audience, format_);
    // Both refusals below leave loaded set, so the same ad can be tried again without a new load.
    if (d.fails) {
        sandbox.record(LedgerKind::ShowFail, AdNetwork::Audience, format_, placement_,
                       d.error.message);
        return false;
    }
    FullScreenDef def;
    def.network = AdNetwork::Audience;
    def.format = format_;
    def.unit = placement_;
    def.viewLength = d.viewLength;
    def.end = d.end;
    def.onEnd = [core = core_, c = callbacks_, placement = placement_,
                 format = format_](ViewEnd end) { ended(core, c, placement, format, end); };
    if (!sandbox.openFullScreen(std::move(def))) {
        sandbox.record(LedgerKind::ShowFail, AdNetwork::Audience, format_, placement_,
                       "another full-screen ad is showing");
        return false;
    }
    // Cleared only once the view has opened, which is what limits a load to one showing.
    core_->loaded = false;
    sandbox.schedule(0, [core = core_, c = callbacks_, click = d.click, placement = placement_,
                         format = format_] {
        if (!core->alive()) return;
        c->willLogImpression();
        if (!click) return;
        AdSandbox::instance().record(LedgerKind::Click, AdNetwork::Audience, format, placement);
        c->didClick();
    });
    return true;
}

}  // namespace sdk::audience
