/*
 * Formats an error's code, message and domain as one line of text for logs.
 */
#include "sdk/mobileads/ad_error.h"

namespace sdk::mobileads {

std::string AdError::ToString() const {
    return "Code: " + std::to_string(code_) + ", Message: " + message_ + ", Domain: " + domain_;
}

}  // namespace sdk::mobileads
