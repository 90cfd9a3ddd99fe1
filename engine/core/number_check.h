#pragma once
// Numbers typed by a person (console lines, command-line options), checked against the range
// the value will be stored in, so that nothing too large for its type is ever converted.
//
//   std::string why;
//   auto s = readNumber("1e20", {0, 86400, "a number of seconds"}, why);
//   // nullopt; why == "'1e20' is not a number of seconds from 0 to 86400"
//
// NaN and the infinities are never in range.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct NumberRange {
    double lo = 0;
    double hi = 0;
    std::string_view what = "a number";  // "a number of seconds", "a whole number of frames"
};

/// Simulated frames per second, on the command line and in the console.
inline constexpr NumberRange kFramesPerSecondRange{0.01, 10000, "a number of frames per second"};

/// The number text spells if it is one and lies in [lo, hi]; else nullopt with why set.
std::optional<double> readNumber(std::string_view text, const NumberRange& range, std::string& why);
/// The same for whole numbers: "1.5" and "1e3" are refused, as is anything past lo or hi.
std::optional<long long> readWholeNumber(std::string_view text, long long lo, long long hi,
                                         std::string_view what, std::string& why);

}  // namespace engine
