#pragma once
// The preference file format, a line-based text file so that a damaged line costs only itself:
//
//   parkade-prefs 1
//   i "coins" 1250
//   f "musicVolume" 0.8
//   s "playerName" "Ann \"Turbo\" Lee"
//   end 3 1a2b3c4d
//
// Each value line is a type letter (i: int32, f: float, s: string), the quoted key and the value;
// keys and strings are quoted with pref_quote.h, floats use floatToString and read back bit-exact.
// Lines are sorted by key. The end line holds the number of value lines and the CRC-32 (8
// lowercase hex digits) of every line before it, each with a '\n' line end. Every line, the end
// line included, ends with '\n'.

#include <string>
#include <string_view>

#include "engine/prefs/pref_value.h"

namespace engine {

/// The first line of every preference file this build writes and reads.
inline constexpr std::string_view kPrefFileHeader = "parkade-prefs 1";

/// The complete file text for these values.
std::string encodePrefFile(PrefSnapshot entries);

/// What a file's text holds. problem is empty for a whole file; otherwise it says what is wrong
/// and entries hold the values of every well-formed line: a damaged line is skipped alone.
struct PrefFileContents {
    PrefSnapshot entries;
    std::string problem;
    int skippedLines = 0;  ///< damaged value lines left out of entries
};

/// Parses file text; never fails, damage is reported in the result. A UTF-8 byte-order mark,
/// "\r\n" line ends, extra blanks between fields and trailing blanks are read as the writer's
/// own format.
PrefFileContents decodePrefFile(std::string_view text);

}  // namespace engine
