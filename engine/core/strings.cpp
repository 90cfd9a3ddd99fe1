/*
 * Converts numbers and colours to and from text with to_chars and from_chars, which ignore the
 * locale, so the decimal point is the same on every system. Parsers answer nullopt on failure.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

std::optional<long long> parseInt(std::string_view text) {
    long long value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a minus sign but no plus, so the plus is skipped here.
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Overflow sets ec, and leftover text as in "12a" leaves ptr short of last.
    if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
    return value;
}

std::optional<double> parseDouble(std::string_view text) {
    double value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    // This also accepts "nan" and "inf", so callers that need a finite value must check the range.
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
    return value;
}

std::string floatToString(float value) {
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "0";
    return std::string(buf, ptr);
}

std::string doubleToString(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    const double magnitude = std::fabs(value);
    // Zero is named apart because it lies below 1e-5 yet should print as 0.
    const bool plain = magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e15);
    char buf[64];
    auto [ptr, ec] =
        std::to_chars(buf, buf + sizeof buf, value,
                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    if (ec != std::errc()) return "0";
    return std::string(buf, ptr);
}

std::string colorToString(float r, float g, float b, float a) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out = "#";
    for (float c : {r, g, b, a}) {
        // 0.5 gives 127.5, rounded to 128 and written as "80". The clamp keeps both digit indexes
        // within 0 to 15.
        const int v = static_cast<int>(std::lround(std::clamp(c, 0.f, 1.f) * 255.f));
        out += kHex[v >> 4];
        out += kHex[v & 15];
    }
    return out;
}

}  // namespace engine
