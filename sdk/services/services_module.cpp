#include "sdk/services/services_module.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/web_image.h"
#include "sdk/analytics/analytics.h"
#include "sdk/remoteconfig/remote_config.h"
#include "sdk/sandbox/ad_sandbox.h"

namespace sdk {

ServicesModule::~ServicesModule() {
    analytics::Analytics::Flush();
}

void ServicesModule::endFrame(engine::Engine& engine) {
    AdSandbox::instance().tick(engine.time().unscaledDeltaTime);
    if (def_.settle) {
        if (!remoteconfig::RemoteConfig::WaitIdle(def_.settleTimeoutSeconds))
            engine::Log::warning("Remote config work is still under way after the settle time-out");
        if (!engine::WebImage::waitIdle(def_.settleTimeoutSeconds))
            engine::Log::warning("Image downloads are still under way after the settle time-out");
    }
    if (engine.quitRequested() && !flushedOnQuit_) {
        flushedOnQuit_ = true;
        analytics::Analytics::Flush();
    }
}

}  // namespace sdk
