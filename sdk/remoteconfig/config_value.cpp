/*
 * Reads the stored text as a boolean or a number. The typed views share one trimming and
 * lower-casing step, and the long view builds on the double view, so both treat unreadable text as
 * zero.
 */
#include "sdk/remoteconfig/config_value.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/strings.h"

namespace sdk::remoteconfig {
namespace {

std::string lowerTrimmed(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    std::string out = s.substr(b, e - b);
    // The character goes through unsigned char because tolower is undefined for negative values.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

bool ConfigValue::BooleanValue() const {
    const std::string t = lowerTrimmed(text_);
    return t == "true" || t == "t" || t == "yes" || t == "y" || t == "on" || t == "1";
}

double ConfigValue::DoubleValue() const {
    const auto d = engine::parseDouble(lowerTrimmed(text_));
    return d && std::isfinite(*d) ? *d : 0.0;
}

long long ConfigValue::LongValue() const {
    const double d = std::trunc(DoubleValue());
    // Clamping comes before the cast, since converting an out-of-range double to long long is
    // undefined. "1e30" therefore reads as 9200000000000000000, while "-2.9" passes unchanged as
    // -2.
    constexpr double lo = static_cast<double>(std::numeric_limits<long long>::min());
    constexpr double hi = 9.2e18;  // below the largest long long, which a double cannot hold
    return static_cast<long long>(std::clamp(d, lo, hi));
}

}  // namespace sdk::remoteconfig
