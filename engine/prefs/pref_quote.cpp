/*
 * Converts between raw text and a quoted form that fits on one line. appendQuoted escapes quotes,
 * backslashes and control bytes and copies the rest, so UTF-8 text stays readable. readQuoted
 * reverses this from a given position and leaves that position just past the closing quote, ready
 * for the next field.
 */
#include "engine/prefs/pref_quote.h"

#include <optional>

namespace engine {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool isControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

void appendEscaped(std::string& out, unsigned char byte) {
    switch (byte) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\r':
            out += "\\r";
            return;
        default:
            break;
    }
    out += "\\x";
    // The high four bits come first: byte 0x1F gives '1' and then 'f', so the output is \x1f.
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xF];
}

std::optional<int> hexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    // Capital digits are read too, although the writer produces lowercase ones.
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return std::nullopt;
}

// Decodes the escape whose backslash is at line[pos]; advances pos past it.
std::optional<char> readEscape(std::string_view line, std::size_t& pos) {
    // A backslash that ends the line has nothing to escape.
    if (pos + 1 >= line.size()) return std::nullopt;
    char kind = line[pos + 1];
    pos += 2;
    switch (kind) {
        case '"':
            return '"';
        case '\\':
            return '\\';
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case 'r':
            return '\r';
        case 'x':
            break;
        default:
            return std::nullopt;
    }
    // Both digits must lie inside the line: with a size of 10, pos 8 passes and pos 9 fails.
    if (pos + 2 > line.size()) return std::nullopt;
    auto high = hexValue(line[pos]);
    auto low = hexValue(line[pos + 1]);
    if (!high || !low) return std::nullopt;
    pos += 2;
    // For \x41 this is 4 * 16 + 1 = 65, the letter A.
    return static_cast<char>(*high * 16 + *low);
}

}  // namespace

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char ch : text) {
        auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\' || isControl(byte))
            appendEscaped(out, byte);
        else
            out += ch;
    }
    out += '"';
}

bool readQuoted(std::string_view line, std::size_t& pos, std::string& text) {
    if (pos >= line.size() || line[pos] != '"') return false;
    std::size_t at = pos + 1;
    std::string result;
    while (at < line.size()) {
        char ch = line[at];
        if (ch == '"') {
            // text and pos change only here, once the closing quote is found, so a failed read
            // leaves the caller's values as they were.
            text = std::move(result);
            pos = at + 1;
            return true;
        }
        // The writer escapes every control byte, so a raw one, even a tab, marks the text as
        // damaged.
        if (isControl(static_cast<unsigned char>(ch))) return false;
        if (ch != '\\') {
            result += ch;
            ++at;
            continue;
        }
        auto decoded = readEscape(line, at);
        if (!decoded) return false;
        result += *decoded;
    }
    // The line ended before a closing quote.
    return false;
}

}  // namespace engine
