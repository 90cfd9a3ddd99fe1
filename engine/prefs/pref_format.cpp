#include "engine/prefs/pref_format.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "engine/core/strings.h"
#include "engine/prefs/crc32.h"
#include "engine/prefs/pref_quote.h"

namespace engine {
namespace {

constexpr std::string_view kEndPrefix = "end ";

char typeLetter(const PrefValue& value) {
    switch (prefTypeOf(value)) {
        case PrefType::Int:
            return 'i';
        case PrefType::Float:
            return 'f';
        default:
            return 's';
    }
}

void appendValue(std::string& out, const PrefValue& value) {
    if (auto* i = std::get_if<std::int32_t>(&value))
        out += std::to_string(*i);
    else if (auto* f = std::get_if<float>(&value))
        out += floatToString(*f);
    else
        appendQuoted(out, std::get<std::string>(value));
}

void appendEntryLine(std::string& out, const PrefEntry& entry) {
    out += typeLetter(entry.value);
    out += ' ';
    appendQuoted(out, entry.key);
    out += ' ';
    appendValue(out, entry.value);
    out += '\n';
}

std::string hex8(std::uint32_t value) {
    char buf[8];
    for (int i = 7; i >= 0; --i, value >>= 4) buf[i] = "0123456789abcdef"[value & 0xF];
    return std::string(buf, 8);
}

std::optional<std::int32_t> parseInt32(std::string_view text) {
    auto value = parseInt(text);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// Reads floats as floats: going through double could round twice and lose bit-exactness.
std::optional<float> parseFloat(std::string_view text) {
    float value = 0;
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), last, value);
    if (ec != std::errc() || ptr != last || text.empty()) return std::nullopt;
    return value;
}

// Parses the value field that starts at line[pos] according to the type letter.
bool parseValue(char letter, std::string_view line, std::size_t pos, PrefValue& value) {
    std::string_view rest = line.substr(pos);
    if (letter == 'i') {
        auto i = parseInt32(rest);
        if (i) value.emplace<std::int32_t>(*i);
        return i.has_value();
    }
    if (letter == 'f') {
        auto f = parseFloat(rest);
        if (f) value.emplace<float>(*f);
        return f.has_value();
    }
    std::string text;
    if (letter != 's' || !readQuoted(line, pos, text) || pos != line.size()) return false;
    value.emplace<std::string>(std::move(text));
    return true;
}

bool parseEntryLine(std::string_view line, PrefEntry& entry) {
    if (line.size() < 2 || line[1] != ' ') return false;
    std::size_t pos = 2;
    if (!readQuoted(line, pos, entry.key) || pos >= line.size() || line[pos] != ' ') return false;
    return parseValue(line[0], line, pos + 1, entry.value);
}

// Splits the file into lines, remembering whether each ended with '\n'.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : text_(text) {}
    bool atEnd() const { return pos_ >= text_.size(); }
    int lineNumber() const { return lineNumber_; }
    /// The next line without its '\n'; complete is false if the file ends inside it.
    std::string_view next(bool& complete) {
        std::size_t end = text_.find('\n', pos_);
        complete = end != std::string_view::npos;
        if (!complete) end = text_.size();
        std::string_view line = text_.substr(pos_, end - pos_);
        pos_ = complete ? end + 1 : end;
        ++lineNumber_;
        return line;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int lineNumber_ = 0;
};

std::string quotedExcerpt(std::string_view text) {
    std::string out;
    appendQuoted(out, text.substr(0, 40));
    if (text.size() > 40) out += "...";
    return out;
}

std::string checkHeader(LineReader& reader, Crc32& crc) {
    if (reader.atEnd()) return "the file is empty";
    bool complete = false;
    std::string_view line = reader.next(complete);
    if (line == kPrefFileHeader && !complete) return "line 1 is cut short (no line end)";
    if (line != kPrefFileHeader)
        return "line 1 is " + quotedExcerpt(line) + ", not the header \"" +
               std::string(kPrefFileHeader) + "\"";
    crc.update(line);
    crc.update("\n");
    return {};
}

std::string checkEndLine(std::string_view line, std::size_t count, const Crc32& crc) {
    std::string_view fields = line.substr(kEndPrefix.size());
    std::size_t space = fields.find(' ');
    auto written = parseInt(fields.substr(0, space));
    std::string_view sum = space == std::string_view::npos ? "" : fields.substr(space + 1);
    if (!written || sum.size() != 8) return "the end line " + quotedExcerpt(line) + " is malformed";
    if (*written != static_cast<long long>(count))
        return "the end line counts " + std::to_string(*written) + " values but " +
               std::to_string(count) + " were read";
    if (sum != hex8(crc.value()))
        return "the checksum is wrong (end line says " + std::string(sum) + ", content gives " +
               hex8(crc.value()) + ")";
    return {};
}

std::string readEntries(LineReader& reader, Crc32& crc, PrefSnapshot& entries) {
    while (!reader.atEnd()) {
        bool complete = false;
        std::string_view line = reader.next(complete);
        auto where = [&] { return "line " + std::to_string(reader.lineNumber()); };
        if (!complete) return where() + " is cut short (no line end)";
        if (line.starts_with(kEndPrefix)) {
            std::string problem = checkEndLine(line, entries.size(), crc);
            if (problem.empty() && !reader.atEnd()) return "there is data after the end line";
            return problem;
        }
        PrefEntry entry;
        if (!parseEntryLine(line, entry))
            return where() + " is not a value line: " + quotedExcerpt(line);
        entries.push_back(std::move(entry));
        crc.update(line);
        crc.update("\n");
    }
    return "the file stops before its end line (cut short)";
}

}  // namespace

std::string encodePrefFile(PrefSnapshot entries) {
    std::sort(entries.begin(), entries.end(),
              [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
    std::string out;
    out.reserve(64 + entries.size() * 32);
    out += kPrefFileHeader;
    out += '\n';
    for (const PrefEntry& entry : entries) appendEntryLine(out, entry);
    Crc32 crc;
    crc.update(out);
    out += kEndPrefix;
    out += std::to_string(entries.size());
    out += ' ';
    out += hex8(crc.value());
    out += '\n';
    return out;
}

PrefFileContents decodePrefFile(std::string_view text) {
    PrefFileContents contents;
    LineReader reader(text);
    Crc32 crc;
    contents.problem = checkHeader(reader, crc);
    if (contents.problem.empty()) contents.problem = readEntries(reader, crc, contents.entries);
    return contents;
}

}  // namespace engine
