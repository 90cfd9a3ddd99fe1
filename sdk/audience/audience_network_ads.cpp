/*
 * Tracks initialisation in two process-wide flags: gStarted lets one Initialize call schedule the
 * work, and gInitialized turns true in that task, after the sandbox's latency for this network.
 * Further calls return at once.
 */
#include "sdk/audience/audience_network_ads.h"

#include <atomic>

#include "sdk/sandbox/ad_sandbox.h"

namespace sdk::audience {
namespace {
std::atomic<bool> gInitialized{false};
std::atomic<bool> gStarted{false};
}  // namespace

void AudienceNetworkAds::Initialize() {
    if (gStarted.exchange(true)) return;
    AdSandbox& sandbox = AdSandbox::instance();
    sandbox.schedule(sandbox.initLatency(AdNetwork::Audience), [] { gInitialized = true; });
}

bool AudienceNetworkAds::IsInitialized() {
    return gInitialized.load();
}

void AudienceNetworkAds::ResetForTests() {
    gInitialized = false;
    gStarted = false;
}

}  // namespace sdk::audience
