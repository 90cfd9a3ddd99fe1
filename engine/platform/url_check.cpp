/*
 * Accepts or refuses an address by its text alone, with no name lookup. The checks run from cheap
 * to detailed: length, scheme, each character, then the host, and the first failure gives the
 * reason. The host step relies on the scheme having been found already.
 */
#include "engine/platform/url_check.h"

#include <cctype>

namespace engine {
namespace {

constexpr std::size_t kMaxLength = 2048;

bool isHex(char c) {
    // The cast matters because the character functions are undefined for negative values, which
    // bytes above 0x7f can be in a plain char.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Unreserved and reserved characters of an address, less those a shell gives a meaning to.
bool isAllowedChar(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    switch (c) {
        case '-':
        case '.':
        case '_':
        case '~':
        case ':':
        case '/':
        case '?':
        case '#':
        case '[':
        case ']':
        case '@':
        case '!':
        case '&':
        case '=':
        case '+':
        case ',':
        case '*':
        case '%':
            return true;
        default:
            return false;
    }
}

bool fail(std::string* reason, const char* text) {
    // The reason is optional. Returning false lets each check report and leave in one statement.
    if (reason) *reason = text;
    return false;
}

}  // namespace

std::string UrlCheck::scheme(std::string_view url) {
    const auto colon = url.find(':');
    // Refusing a colon at the very start also guarantees that out[0] exists below.
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string out;
    for (char c : url.substr(0, colon)) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
        out += static_cast<char>(std::tolower(u));
    }
    // A scheme has to begin with a letter, so "1a:b" gives an empty result.
    return std::isalpha(static_cast<unsigned char>(out[0])) ? out : std::string();
}

bool UrlCheck::isWebAddress(std::string_view url, std::string* reason) {
    if (url.empty()) return fail(reason, "the address is empty");
    if (url.size() > kMaxLength) return fail(reason, "the address is too long");
    const std::string s = scheme(url);
    if (s != "http" && s != "https")
        return fail(reason, "only http and https addresses are allowed");
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (!isAllowedChar(url[i]))
            return fail(reason, "the address has a character it may not have");
        // The length is tested first, so the two digits are read only when they exist: "%4" at the
        // end fails, "%41" passes.
        if (url[i] == '%' && (i + 2 >= url.size() || !isHex(url[i + 1]) || !isHex(url[i + 2])))
            return fail(reason, "the address has a broken % escape");
    }
    // Lowering the case keeps the length, so s.size() + 1 steps just past the colon.
    const std::string_view rest = url.substr(s.size() + 1);
    if (rest.substr(0, 2) != "//") return fail(reason, "the address has no host");
    // For "//me@host:80/a" the authority is "me@host:80" and the host part "host:80". With no '/',
    // '?' or '#' after the slashes, the count becomes huge and substr stops at the end.
    const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    // With no '@', rfind gives npos, and adding 1 wraps to 0, which keeps the whole authority.
    const std::string_view host = authority.substr(authority.rfind('@') + 1);
    if (host.empty() || host[0] == ':') return fail(reason, "the address has no host");
    return true;
}

}  // namespace engine
