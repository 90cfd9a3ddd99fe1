/*
 * Connects the interstitial's load and show steps to the shared callback slots. Each lambda copies
 * the shared_ptr, so the slots outlive the ad object while a call is pending.
 */
#include "sdk/audience/interstitial_ad.h"

namespace sdk::audience {

void InterstitialAd::LoadAd() {
    auto c = callbacks_;
    startLoad([c] { c->didLoad(); }, [c](const std::string& error) { c->didFail(error); });
}

bool InterstitialAd::Show() {
    auto c = callbacks_;
    Hooks hooks;
    hooks.impression = [c] { c->willLogImpression(); };
    hooks.click = [c] { c->didClick(); };
    hooks.closed = [c] { c->didClose(); };
    hooks.activityDestroyed = [c] { c->activityDestroyed(); };
    return present(std::move(hooks));
}

}  // namespace sdk::audience
