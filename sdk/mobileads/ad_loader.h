#pragma once
// The one load path of every mobile ads format: the request is checked, recorded and
// answered by the sandbox after its latency, on the callback worker.

#include <functional>
#include <optional>
#include <string>

#include "sdk/mobileads/ad_error.h"
#include "sdk/mobileads/ad_request.h"
#include "sdk/sandbox/ad_kind.h"

namespace sdk::mobileads {

class AdLoader {
  public:
    /// answer gets the response information and, when the load failed, its error.
    using Answer = std::function<void(const ResponseInfo&, const std::optional<LoadAdError>&)>;
    /// Returns the sandbox timer of the answer.
    static std::uint64_t load(AdFormat format, const std::string& unitId, const AdRequest& request,
                              Answer answer);
};

}  // namespace sdk::mobileads
