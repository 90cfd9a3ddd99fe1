#pragma once
// Small text helpers shared by the engine and the game.

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

/// Joins the arguments' stream forms: cat("Level ", 3, " won") == "Level 3 won".
template <class... Args>
std::string cat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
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
