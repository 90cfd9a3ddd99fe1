#pragma once
// The command-line options of the service clients:
//   --offline             the game sees no internet connection
//   --ads-sandbox FILE    how the ad networks behave (else the data folder's
//                         ads_sandbox.json, else the bundled sdk/ads_sandbox.json)
//   --remote-config URL   where remote configuration is fetched from (http, https or file)
// Other arguments are left alone.

#include <optional>
#include <string>
#include <vector>

namespace sdk {

struct ServiceOptions {
    bool offline = false;
    std::string adsSandboxFile;
    std::string remoteConfigUrl;

    /// nullopt with the reason for an option without its value or a URL of another kind.
    static std::optional<ServiceOptions> parse(const std::vector<std::string>& args,
                                               std::string& error);
    /// The good options; each bad one is skipped with its reason added to problems (one
    /// bad value never drops the options after it).
    static ServiceOptions parseKeepingGood(const std::vector<std::string>& args,
                                           std::vector<std::string>& problems);
    /// Sets reachability, reads the sandbox file and points remote configuration at the
    /// URL. False (logged) when the sandbox file could not be used.
    bool apply() const;
};

/// parse + apply; each bad option is logged and the rest still applied. The app calls it
/// once at start-up with its pass-through options (which it has checked already).
bool applyServiceOptions(const std::vector<std::string>& args);

}  // namespace sdk
