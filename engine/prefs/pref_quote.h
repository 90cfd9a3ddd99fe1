#pragma once
// Quoted text literals for the preference file: any bytes in, one line out.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Appends text as a double-quoted literal. Quote and backslash are escaped, as are control
/// bytes (\n, \t, \r, others as \xHH), so the literal never spans lines; every other byte,
/// UTF-8 included, is copied unchanged.
void appendQuoted(std::string& out, std::string_view text);

/// Reads a literal written by appendQuoted starting at line[pos]. On success stores its text,
/// moves pos past the closing quote and returns true; returns false for anything malformed.
bool readQuoted(std::string_view line, std::size_t& pos, std::string& text);

}  // namespace engine
