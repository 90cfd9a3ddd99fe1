#pragma once
// How the sandboxed ad networks behave: per network and format, whether loads fill, how
// long they take, the errors they give and how full-screen views end. All times are game
// seconds (unscaled), advanced by AdSandbox::tick.

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "sdk/sandbox/ad_kind.h"

namespace sdk {

struct AdErrorDef {
    int code = 0;
    std::string message;
};

struct FormatBehaviour {
    double fillRate = 1;      // chance that a load fills: 1 always, 0 never
    double latencyMin = 0.5;  // a load answers after a time drawn from [min, max]
    double latencyMax = 0.5;
    AdErrorDef noFill;                    // the error of a load that does not fill
    double showFailRate = 0;              // chance that a show fails to open
    AdErrorDef showError;                 // the error it fails with
    ViewEnd viewEnd = ViewEnd::Complete;  // how a view ends by itself
    double viewLength = 1;                // how long a full-screen ad stays open
    double clickRate = 0;                 // chance that the player clicks a shown ad
};

struct NetworkBehaviour {
    double initLatency = 0.1;  // initialisation completes after this long
    AdErrorDef offline;        // what every load fails with while the device is offline
    std::array<FormatBehaviour, kFormatCount> formats;
    FormatBehaviour& at(AdFormat f) { return formats[static_cast<int>(f)]; }
    const FormatBehaviour& at(AdFormat f) const { return formats[static_cast<int>(f)]; }
};

struct SandboxConfig {
    std::uint64_t seed = 1;
    bool autoEnd = true;  // a full-screen ad ends by itself after its view length
    std::array<NetworkBehaviour, kNetworkCount> networks = defaultNetworks();
    /// Video placements by id and format; an id not listed is rewarded when it contains
    /// "reward" (any case), else an interstitial.
    std::map<std::string, AdFormat> videoPlacements;

    NetworkBehaviour& network(AdNetwork n) { return networks[static_cast<int>(n)]; }
    const NetworkBehaviour& network(AdNetwork n) const { return networks[static_cast<int>(n)]; }
    FormatBehaviour& at(AdNetwork n, AdFormat f) { return network(n).at(f); }
    const FormatBehaviour& at(AdNetwork n, AdFormat f) const { return network(n).at(f); }
    AdFormat videoPlacementFormat(const std::string& placementId) const;

    /// Every network filling every format after 0.5 s, with each network's own error codes
    /// (and its own no-connection error for loads made offline).
    static std::array<NetworkBehaviour, kNetworkCount> defaultNetworks();
};

}  // namespace sdk
