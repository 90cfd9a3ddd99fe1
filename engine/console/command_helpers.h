/*
 * Reads on/off words as bools, compares numbers within a tolerance and builds the two failure
 * texts, usage and expected/got, that command handlers return.
 */
#pragma once
// Small parsing helpers shared by the console's command files.

#include <cmath>
#include <optional>
#include <string>

#include "engine/console/console.h"
#include "engine/core/strings.h"

namespace engine {

/// Console numbers compare within this.
inline constexpr double kConsoleTolerance = 1e-3;

inline bool nearlyEqual(double a, double b) {
    // 1.0 and 1.0005 count as equal, 1.0 and 1.002 do not; a NaN equals nothing, not even itself.
    return std::fabs(a - b) <= kConsoleTolerance;
}

inline std::optional<bool> parseBoolWord(const std::string& s) {
    // The words are case-sensitive, and digits such as 1 or 0 are not accepted.
    if (s == "true" || s == "yes" || s == "on") return true;
    if (s == "false" || s == "no" || s == "off") return false;
    return std::nullopt;
}

inline CommandResult usageError(const std::string& usage) {
    return CommandResult::failure("usage: " + usage);
}

inline CommandResult expected(const std::string& what, const std::string& got) {
    return CommandResult::failure("expected " + what + ", got " + got);
}

}  // namespace engine
