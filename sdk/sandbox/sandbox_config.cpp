#include "sdk/sandbox/sandbox_config.h"

#include <algorithm>
#include <cctype>

namespace sdk {
namespace {

// Each network's own codes: the mobile ads client's "no fill" is 3 and its internal error
// 0; the audience network's are 1001 and 2001; the video network's are the indexes of its
// NO_FILL load error and VIDEO_PLAYER_ERROR show error.
NetworkBehaviour networkDefaults(AdErrorDef noFill, AdErrorDef showError) {
    NetworkBehaviour n;
    for (auto& f : n.formats) {
        f.noFill = noFill;
        f.showError = showError;
    }
    return n;
}

}  // namespace

std::array<NetworkBehaviour, kNetworkCount> SandboxConfig::defaultNetworks() {
    return {networkDefaults({3, "No fill."}, {0, "Internal error."}),
            networkDefaults({1001, "No fill"}, {2001, "Internal error"}),
            networkDefaults({4, "No fill for this placement"}, {3, "Video player error"})};
}

AdFormat SandboxConfig::videoPlacementFormat(const std::string& placementId) const {
    if (auto it = videoPlacements.find(placementId); it != videoPlacements.end()) return it->second;
    std::string lower(placementId);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("reward") != std::string::npos ? AdFormat::Rewarded : AdFormat::Interstitial;
}

}  // namespace sdk
