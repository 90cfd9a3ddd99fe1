#pragma once
// What the network says about the answer to a request; its text goes into log lines.

#include <string>
#include <vector>

namespace sdk::mobileads {

class ResponseInfo {
  public:
    ResponseInfo() = default;
    ResponseInfo(std::string responseId, bool testAd, std::vector<std::string> keywords);
    /// Empty until a request was answered.
    const std::string& GetResponseId() const { return responseId_; }
    const std::string& GetMediationAdapterClassName() const { return adapter_; }
    bool IsTestAd() const { return testAd_; }
    /// One line: response id, adapter, whether it is a test ad, and the request's keywords.
    std::string ToString() const;

    /// A fresh response id ("sandbox-1", "sandbox-2", …).
    static std::string nextResponseId();

  private:
    std::string responseId_;
    std::string adapter_;
    bool testAd_ = false;
    std::vector<std::string> keywords_;
};

}  // namespace sdk::mobileads
