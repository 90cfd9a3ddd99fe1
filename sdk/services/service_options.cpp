/*
 * Picks the service options out of the command line and hands them to the services they control.
 * parseKeepingGood does the scanning; parse makes it strict by refusing the whole set on the first
 * problem, while applyServiceOptions logs the problems and applies what is left.
 */
#include "sdk/services/service_options.h"

#include "engine/core/log.h"
#include "engine/platform/reachability.h"
#include "engine/platform/url_check.h"
#include "sdk/remoteconfig/remote_config_service.h"
#include "sdk/sandbox/ad_sandbox.h"

namespace sdk {

// One pass from left to right; when an option is repeated, the last good value wins.
ServiceOptions ServiceOptions::parseKeepingGood(const std::vector<std::string>& args,
                                                std::vector<std::string>& problems) {
    ServiceOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--offline") {
            o.offline = true;
            continue;
        }
        if (a != "--ads-sandbox" && a != "--remote-config") continue;
        if (i + 1 >= args.size()) {
            problems.push_back(a + " needs a value");
            break;
        }
        // The next argument is consumed as the value whatever it looks like, so "--ads-sandbox
        // --offline" names a file and leaves offline unset.
        const std::string& value = args[++i];
        if (a == "--ads-sandbox") {
            o.adsSandboxFile = value;
            continue;
        }
        std::string reason;
        const std::string scheme = engine::UrlCheck::scheme(value);
        if (scheme != "file" && !engine::UrlCheck::isWebAddress(value, &reason)) {
            // The reason only adds to a web address that is wrong in itself.
            const bool web = scheme == "http" || scheme == "https";
            problems.push_back("--remote-config '" + value +
                               "' is not an http, https or file address" +
                               (web ? ": " + reason : std::string()));
            continue;
        }
        o.remoteConfigUrl = value;
    }
    return o;
}

std::optional<ServiceOptions> ServiceOptions::parse(const std::vector<std::string>& args,
                                                    std::string& error) {
    std::vector<std::string> problems;
    ServiceOptions o = parseKeepingGood(args, problems);
    if (problems.empty()) return o;
    error = problems.front();
    return std::nullopt;
}

// Options that were not given leave their service as it is, but a sandbox file is loaded in every
// case, and its result alone decides the return value.
bool ServiceOptions::apply() const {
    if (offline) engine::Reachability::setOverride(false);
    if (!remoteConfigUrl.empty())
        remoteconfig::RemoteConfigService::instance().setUrl(remoteConfigUrl);
    const std::string file = adsSandboxFile.empty() ? AdSandbox::defaultFilePath() : adsSandboxFile;
    return AdSandbox::instance().loadFile(file);
}

bool applyServiceOptions(const std::vector<std::string>& args) {
    std::vector<std::string> problems;
    const ServiceOptions options = ServiceOptions::parseKeepingGood(args, problems);
    for (const std::string& p : problems) engine::Log::error("Service options: " + p);
    // apply() stands on the left of && so that it runs even when there were problems.
    return options.apply() && problems.empty();
}

}  // namespace sdk
