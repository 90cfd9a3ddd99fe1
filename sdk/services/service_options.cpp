#include "sdk/services/service_options.h"

#include "engine/core/log.h"
#include "engine/platform/reachability.h"
#include "engine/platform/url_check.h"
#include "sdk/remoteconfig/remote_config_service.h"
#include "sdk/sandbox/ad_sandbox.h"

namespace sdk {

std::optional<ServiceOptions> ServiceOptions::parse(const std::vector<std::string>& args,
                                                    std::string& error) {
    ServiceOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--offline") {
            o.offline = true;
            continue;
        }
        if (a != "--ads-sandbox" && a != "--remote-config") continue;
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (a == "--ads-sandbox") {
            o.adsSandboxFile = value;
            continue;
        }
        std::string reason;
        if (engine::UrlCheck::scheme(value) != "file" &&
            !engine::UrlCheck::isWebAddress(value, &reason)) {
            error = "--remote-config needs an http, https or file address: " + reason;
            return std::nullopt;
        }
        o.remoteConfigUrl = value;
    }
    return o;
}

bool ServiceOptions::apply() const {
    if (offline) engine::Reachability::setOverride(false);
    if (!remoteConfigUrl.empty())
        remoteconfig::RemoteConfigService::instance().setUrl(remoteConfigUrl);
    const std::string file = adsSandboxFile.empty() ? AdSandbox::defaultFilePath() : adsSandboxFile;
    return AdSandbox::instance().loadFile(file);
}

bool applyServiceOptions(const std::vector<std::string>& args) {
    std::string error;
    auto options = ServiceOptions::parse(args, error);
    if (!options) {
        engine::Log::error("Service options: " + error);
        return false;
    }
    return options->apply();
}

}  // namespace sdk
