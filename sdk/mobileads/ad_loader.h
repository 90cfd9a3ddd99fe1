#pragma once
// The one load path of every mobile ads format: the request is checked, recorded and
// answered by the sandbox after its latency, on the callback worker.

#include <functional>
#include <memory>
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
    /// The whole Load of an ad type: the completion gets a new Ad, made from the unit, the
    /// response information and extra, or the load's error.
    template <class Ad, class... Extra>
    static void loadAd(AdFormat format, const std::string& unitId, const AdRequest& request,
                       typename Ad::LoadCallback completion, Extra... extra) {
        load(format, unitId, request,
             [unitId, completion = std::move(completion), extra...](
                 const ResponseInfo& info, const std::optional<LoadAdError>& error) {
                 if (!completion) return;
                 if (error) return completion(nullptr, error);
                 completion(std::make_shared<Ad>(unitId, info, extra...), std::nullopt);
             });
    }
};

}  // namespace sdk::mobileads
