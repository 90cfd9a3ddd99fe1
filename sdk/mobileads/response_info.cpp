/*
 * Describes the answer to a load request and numbers the answers within the process.
 */
#include "sdk/mobileads/response_info.h"

#include <atomic>

namespace sdk::mobileads {

ResponseInfo::ResponseInfo(std::string responseId, bool testAd, std::vector<std::string> keywords)
    : responseId_(std::move(responseId)),
      adapter_("SandboxAdapter"),
      testAd_(testAd),
      keywords_(std::move(keywords)) {}

std::string ResponseInfo::ToString() const {
    // An empty id marks information that belongs to no response.
    if (responseId_.empty()) return "{ no response }";
    std::string words;
    // The separator goes before every keyword but the first: "a" and "b" give "a, b".
    for (const auto& k : keywords_) words += (words.empty() ? "" : ", ") + k;
    return "{ Response ID: " + responseId_ + ", Adapter: " + adapter_ +
           ", Test ad: " + (testAd_ ? "yes" : "no") + ", Keywords: [" + words + "] }";
}

std::string ResponseInfo::nextResponseId() {
    // Atomic, so loads on different threads get different numbers, starting with sandbox-1.
    static std::atomic<unsigned> next{1};
    return "sandbox-" + std::to_string(next++);
}

}  // namespace sdk::mobileads
