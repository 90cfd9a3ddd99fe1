#pragma once
// Small text helpers shared by the engine and the game.

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// A double in full: the fewest digits that read back as the same double, in plain decimals
/// (1000000, 2.123456789), with an exponent only from 1e15 up or below 1e-5 (1e+15, 2.5e-07).
std::string doubleToString(double value);

namespace detail {
template <class T>
void appendStreamed(std::ostringstream& out, const T& value) {
    if constexpr (std::is_same_v<T, double>)
        out << doubleToString(value);
    else
        out << value;
}
}  // namespace detail

/// Joins the arguments' stream forms: cat("Level ", 3, " won") == "Level 3 won". Doubles are
/// written in full (doubleToString), not rounded to six digits.
template <class... Args>
std::string cat(const Args&... args) {
    std::ostringstream out;
    (detail::appendStreamed(out, args), ...);
    return out.str();
}

/// Whole-string number parsing; nullopt for anything that is not exactly a number.
std::optional<long long> parseInt(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
/// Shortest text that reads back as the same float.
std::string floatToString(float value);
/// A colour as "#RRGGBBAA" (each channel clamped to 0..1 and rounded to 8 bits): how the
/// console shows colour fields.
std::string colorToString(float r, float g, float b, float a);

}  // namespace engine
