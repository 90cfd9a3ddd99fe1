#pragma once
// Checks on addresses before the game hands them to the desktop or to the network.

#include <string>
#include <string_view>

namespace engine {

class UrlCheck {
  public:
    /// The scheme in lower case ("https"), or empty when the text has none.
    static std::string scheme(std::string_view url);
    /// An http or https address with a host, at most 2048 characters, made only of the
    /// characters an address needs (no spaces, quotes, control characters, backslashes or
    /// the shell's special characters ` $ ; | < > ( ) '), with well-formed % escapes.
    /// On false, reason says what is wrong.
    static bool isWebAddress(std::string_view url, std::string* reason = nullptr);
};

}  // namespace engine
