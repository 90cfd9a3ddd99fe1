/*
 * Drives the service clients once per frame: it ticks the ad sandbox, optionally waits for
 * background work, and flushes analytics when the engine is asked to quit and again on
 * destruction.
 */
#include "sdk/services/services_module.h"

#include <algorithm>
#include <chrono>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/web_image.h"
#include "sdk/analytics/analytics.h"
#include "sdk/remoteconfig/remote_config.h"
#include "sdk/sandbox/ad_sandbox.h"

namespace sdk {

ServicesModule::~ServicesModule() {
    analytics::Analytics::Flush();
}

// Remote config and image downloads share one time budget: with a timeout of 5 s and config work
// taking 2 s, images get the remaining 3 s. When both finish the budget is restored; otherwise it
// is marked as spent, so later frames only poll and the warning is not repeated on each of them.
void ServicesModule::settle() {
    using Clock = std::chrono::steady_clock;
    const double left = def_.settleTimeoutSeconds - settleSpent_;
    if (left <= 0) {
        // The budget is spent: look, without waiting, whether the work has ended since.
        if (remoteconfig::RemoteConfig::WaitIdle(0) && engine::WebImage::waitIdle(0))
            settleSpent_ = 0;
        return;
    }
    const auto start = Clock::now();
    const bool config = remoteconfig::RemoteConfig::WaitIdle(left);
    const double spent = std::chrono::duration<double>(Clock::now() - start).count();
    const bool images = engine::WebImage::waitIdle(std::max(0.0, left - spent));
    if (config && images) {
        settleSpent_ = 0;
        return;
    }
    settleSpent_ = def_.settleTimeoutSeconds;
    engine::Log::warning(engine::cat(config ? "Image downloads" : "Remote config work",
                                     " still under way after ", def_.settleTimeoutSeconds,
                                     " s; the frames go on without waiting for it"));
}

void ServicesModule::endFrame(engine::Engine& engine) {
    AdSandbox::instance().tick(engine.time().unscaledDeltaTime);
    if (def_.settle) settle();
    // The quit request can stay set over several frames, so the flag keeps this flush to one.
    if (engine.quitRequested() && !flushedOnQuit_) {
        flushedOnQuit_ = true;
        analytics::Analytics::Flush();
    }
}

}  // namespace sdk
