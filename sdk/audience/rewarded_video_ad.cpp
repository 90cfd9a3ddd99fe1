/*
 * Connects the rewarded video's load and show steps to the shared callback slots, with a
 * completion hook besides those of an interstitial. The lambdas share ownership of the slots, not
 * of the ad.
 */
#include "sdk/audience/rewarded_video_ad.h"

namespace sdk::audience {

void RewardedVideoAd::LoadAd() {
    auto c = callbacks_;
    startLoad([c] { c->didLoad(); }, [c](const std::string& error) { c->didFail(error); });
}

bool RewardedVideoAd::Show() {
    auto c = callbacks_;
    Hooks hooks;
    hooks.impression = [c] { c->willLogImpression(); };
    hooks.click = [c] { c->didClick(); };
    hooks.completed = [c] { c->complete(); };
    hooks.closed = [c] { c->didClose(); };
    hooks.activityDestroyed = [c] { c->activityDestroyed(); };
    return present(std::move(hooks));
}

}  // namespace sdk::audience
