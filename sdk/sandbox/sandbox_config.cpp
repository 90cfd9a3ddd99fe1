#include "sdk/sandbox/sandbox_config.h"

#include <algorithm>
#include <cctype>

namespace sdk {
namespace {

// Each network's own codes: the mobile ads client's "no fill" is 3, its internal error 0 and
// its network error 2; the audience network's are 1001, 2001 and 1000; the video network's
// are the indexes of its NO_FILL and TIMEOUT load errors and VIDEO_PLAYER_ERROR show error.
NetworkBehaviour networkDefaults(AdErrorDef noFill, AdErrorDef showError, AdErrorDef offline) {
    NetworkBehaviour n;
    n.offline = std::move(offline);
    for (auto& f : n.formats) {
        f.noFill = noFill;
        f.showError = showError;
    }
    return n;
}

}  // namespace

std::array<NetworkBehaviour, kNetworkCount> SandboxConfig::defaultNetworks() {
    return {networkDefaults({3, "No fill."}, {0, "Internal error."}, {2, "Network error."}),
            networkDefaults({1001, "No fill"}, {2001, "Internal error"}, {1000, "Network Error"}),
            networkDefaults({4, "No fill for this placement"}, {3, "Video player error"},
                            {5, "No connection: the load timed out"})};
}

AdFormat SandboxConfig::videoPlacementFormat(const std::string& placementId) const {
    if (auto it = videoPlacements.find(placementId); it != videoPlacements.end()) return it->second;
    std::string lower(placementId);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("reward") != std::string::npos ? AdFormat::Rewarded : AdFormat::Interstitial;
}

}  // namespace sdk
