/*
 * Simulates start-up: Initialize schedules a step after the sandbox's latency, and that step sets
 * one process-wide flag and reports a single ready adapter.
 */
#include "sdk/mobileads/mobile_ads.h"

#include <atomic>
#include <cmath>

#include "sdk/sandbox/ad_sandbox.h"

namespace sdk::mobileads {
namespace {
std::atomic<bool> gInitialized{false};
}  // namespace

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> completion) {
    AdSandbox& sandbox = AdSandbox::instance();
    const double latency = sandbox.initLatency(AdNetwork::MobileAds);
    sandbox.schedule(latency, [completion = std::move(completion), latency] {
        // Set before the completion runs, so IsInitialized is already true inside it.
        gInitialized = true;
        // Seconds become rounded milliseconds: 0.25 gives 250.
        AdapterStatus status{AdapterStatus::State::Ready, "Sandbox adapter ready",
                             static_cast<int>(std::lround(latency * 1000))};
        if (completion) completion(InitializationStatus({{"SandboxAdapter", status}}));
    });
}

bool MobileAds::IsInitialized() {
    return gInitialized.load();
}

void MobileAds::ResetForTests() {
    gInitialized = false;
}

}  // namespace sdk::mobileads
