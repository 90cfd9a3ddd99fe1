#pragma once
// The sandbox file: JSON that says how the ad networks behave. Layers apply in order over
// the built-in defaults: "all", then a network's "*", then the network's format.
//
//   {
//     "seed": 7, "autoEnd": true,
//     "all": {"latency": 0.5, "viewLength": 1},
//     "mobileads": {"initLatency": 0.2, "banner": {"fill": 0.8, "latency": [0.2, 1.0]}},
//     "audience": {"*": {"fill": false}},
//     "videoads": {"placements": {"Rewarded": "rewarded"},
//                  "rewarded": {"viewEnd": "skip", "error": {"code": 4, "message": "…"}}}
//   }
//
// Format keys: fill (bool or chance 0..1), latency (seconds or [min, max]), error and
// showError ({code, message}), showFails (bool or chance), viewEnd ("complete", "skip",
// "unknown"), viewLength (seconds), clicks (bool or chance). Keys starting with "_" are
// comments. Anything else is an error that names the key; a bad file changes nothing.

#include <optional>
#include <string>
#include <string_view>

#include "sdk/sandbox/sandbox_config.h"

namespace sdk {

class SandboxFile {
  public:
    /// The configuration the text describes over base, or nullopt with the reason.
    static std::optional<SandboxConfig> parse(std::string_view text, const SandboxConfig& base,
                                              std::string& error);
    /// Reads and parses a file (at most 1 MiB).
    static std::optional<SandboxConfig> load(const std::string& path, const SandboxConfig& base,
                                             std::string& error);
};

}  // namespace sdk
