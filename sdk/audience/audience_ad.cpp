/*
 * Runs the load cycle shared by the ads and decides whether their callbacks may still run.
 * startLoad takes the sandbox's decision at once, then a scheduled task records the result,
 * updates the flags and calls loaded or failed. The task owns core_ and copies of the placement
 * and format, so it needs nothing from the ad object itself.
 */
#include "sdk/audience/audience_ad.h"

#include "engine/core/entity.h"
#include "sdk/sandbox/ad_sandbox.h"

namespace sdk::audience {

bool AdCore::alive() {
    if (disposed) return false;
    std::lock_guard lock(mutex);
    return registered && !object.expired();
}

AudienceAd::AudienceAd(std::string placement, AdFormat format)
    : placement_(std::move(placement)), format_(format) {}

AudienceAd::~AudienceAd() {
    dispose();
}

void AudienceAd::Register(engine::Entity& object) {
    std::lock_guard lock(core_->mutex);
    core_->object = object.weak_from_this();
    core_->registered = true;
}

void AudienceAd::startLoad(std::function<void()> loaded,
                           std::function<void(const std::string&)> failed) {
    // A disposed ad returns before the exchange, so its loading flag stays untouched.
    if (core_->disposed || core_->loading.exchange(true)) return;
    AdSandbox& sandbox = AdSandbox::instance();
    const LoadDecision d = sandbox.decideLoad(AdNetwork::Audience, format_, placement_);
    // Fixed at the time of the call: a Register that comes while the task is pending does not
    // rescue this load, which fails without latency.
    const bool registered = core_->registered;
    sandbox.schedule(
        registered ? d.latency : 0, [=, core = core_, placement = placement_, format = format_] {
            std::string error;
            if (placement.empty())
                error = "Invalid placement id: it is empty";
            else if (!registered)
                error = "The ad was loaded before it was registered with a scene object";
            else if (!d.fill)
                error = d.error.message;
            AdSandbox::instance().record(error.empty() ? LedgerKind::Load : LedgerKind::NoFill,
                                         AdNetwork::Audience, format, placement, error);
            // Cleared before the callbacks run, so a didFail handler can start the next load
            // straight away.
            core->loading = false;
            core->loaded = error.empty();
            if (core->disposed) return;
            if (registered && !core->alive()) return;  // the object went: no callback
            if (error.empty())
                loaded();
            else
                failed(error);
        });
}

}  // namespace sdk::audience
