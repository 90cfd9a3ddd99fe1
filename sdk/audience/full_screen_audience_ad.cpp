#include "sdk/audience/full_screen_audience_ad.h"

#include "sdk/sandbox/ad_sandbox.h"

namespace sdk::audience {
namespace {

void ended(const std::shared_ptr<AdCore>& core, const std::string& placement, AdFormat format,
           const std::function<void()>& completedHook, ViewEnd end,
           const std::function<void()>& closed, const std::function<void()>& destroyed) {
    AdSandbox& sandbox = AdSandbox::instance();
    if (end == ViewEnd::Complete && completedHook) {
        sandbox.record(LedgerKind::Reward, AdNetwork::Audience, format, placement);
        if (core->alive()) completedHook();
    }
    if (end != ViewEnd::Unknown) {
        sandbox.record(LedgerKind::Close, AdNetwork::Audience, format, placement, viewEndName(end));
        if (core->alive() && closed) closed();
    }
    if (core->alive() && destroyed) destroyed();
}

}  // namespace

bool FullScreenAudienceAd::present(Hooks hooks) {
    if (!IsValid()) return false;
    AdSandbox& sandbox = AdSandbox::instance();
    const ShowDecision d = sandbox.decideShow(AdNetwork::Audience, format_);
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
    def.onEnd = [core = core_, placement = placement_, format = format_, hooks](ViewEnd end) {
        ended(core, placement, format, hooks.completed, end, hooks.closed, hooks.activityDestroyed);
    };
    if (!sandbox.openFullScreen(std::move(def))) {
        sandbox.record(LedgerKind::ShowFail, AdNetwork::Audience, format_, placement_,
                       "another full-screen ad is showing");
        return false;
    }
    core_->loaded = false;
    sandbox.schedule(
        0, [core = core_, hooks, click = d.click, placement = placement_, format = format_] {
            if (!core->alive()) return;
            if (hooks.impression) hooks.impression();
            if (!click) return;
            AdSandbox::instance().record(LedgerKind::Click, AdNetwork::Audience, format, placement);
            if (hooks.click) hooks.click();
        });
    return true;
}

}  // namespace sdk::audience
