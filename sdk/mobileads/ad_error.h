#pragma once
// Errors of the mobile ads client: a code, a message and a domain. A load error also
// carries the response information of the failed request.

#include <string>

#include "sdk/mobileads/response_info.h"

namespace sdk::mobileads {

/// Codes the client uses: 0 internal error, 1 invalid request, 2 network error, 3 no fill;
/// a show that fails uses 0 (internal), 1 (already shown or destroyed) or 3 (another ad is
/// open). The sandbox file may give others.
class AdError {
  public:
    AdError() = default;
    AdError(int code, std::string message, std::string domain = "sdk.mobileads")
        : code_(code), message_(std::move(message)), domain_(std::move(domain)) {}
    int GetCode() const { return code_; }
    const std::string& GetMessage() const { return message_; }
    const std::string& GetDomain() const { return domain_; }
    /// "Code: 3, Message: No fill., Domain: sdk.mobileads"
    std::string ToString() const;

  private:
    int code_ = 0;
    std::string message_;
    std::string domain_;
};

class LoadAdError : public AdError {
  public:
    LoadAdError() = default;
    LoadAdError(int code, std::string message, ResponseInfo info)
        : AdError(code, std::move(message)), info_(std::move(info)) {}
    const ResponseInfo& GetResponseInfo() const { return info_; }

  private:
    ResponseInfo info_;
};

}  // namespace sdk::mobileads
