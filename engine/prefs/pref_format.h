#pragma once
// The preference file format, a line-based text file so that damage costs only what follows it:
//
//   parkade-prefs 1
//   i "coins" 1250
//   f "musicVolume" 0.8
//   s "playerName" "Ann \"Turbo\" Lee"
//   end 3 1a2b3c4d
//
// Each value line is a type letter (i: int32, f: float, s: string), the quoted key and the value;
// keys and strings are quoted with pref_quote.h, floats use floatToString and read back bit-exact.
// Lines are sorted by key. The end line holds the number of values and the CRC-32 (8 lowercase
// hex digits) of every byte before it. Every line, the end line included, ends with '\n'.

#include <string>
#include <string_view>

#include "engine/prefs/pref_value.h"

namespace engine {

/// The first line of every preference file this build writes and reads.
inline constexpr std::string_view kPrefFileHeader = "parkade-prefs 1";

/// The complete file text for these values.
std::string encodePrefFile(PrefSnapshot entries);

/// What a file's text holds. problem is empty for a whole file; otherwise it says what is wrong
/// and entries hold the values of the well-formed lines before the damage.
struct PrefFileContents {
    PrefSnapshot entries;
    std::string problem;
};

/// Parses file text; never fails, damage is reported in the result.
PrefFileContents decodePrefFile(std::string_view text);

}  // namespace engine
