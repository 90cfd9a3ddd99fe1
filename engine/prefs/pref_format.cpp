#include "engine/prefs/pref_format.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/strings.h"
#include "engine/prefs/crc32.h"
#include "engine/prefs/pref_quote.h"

namespace engine {
namespace {

constexpr std::string_view kEndPrefix = "end ";
constexpr std::string_view kFormatName = "parkade-prefs";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Past this many, damaged lines are counted in the log instead of quoted one by one.
constexpr int kQuotedDamagedLines = 5;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Moves pos past spaces and tabs; false when there were none.
bool skipBlanks(std::string_view line, std::size_t& pos) {
    std::size_t start = pos;
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    return pos > start;
}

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

// The writer puts one space between fields; a hand edit may leave more, or tabs.
bool parseEntryLine(std::string_view line, PrefEntry& entry) {
    std::size_t pos = 1;
    if (line.empty() || !skipBlanks(line, pos)) return false;
    if (!readQuoted(line, pos, entry.key) || !skipBlanks(line, pos)) return false;
    return parseValue(line[0], line, pos, entry.value);
}

// Splits the file into lines, remembering whether each ended with '\n'.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : text_(text) {}
    bool atEnd() const { return pos_ >= text_.size(); }
    int lineNumber() const { return lineNumber_; }
    /// The next line without its line end ("\n" or "\r\n") and trailing blanks; complete is
    /// false if the file ends inside it.
    std::string_view next(bool& complete) {
        std::size_t end = text_.find('\n', pos_);
        complete = end != std::string_view::npos;
        if (!complete) end = text_.size();
        std::string_view line = text_.substr(pos_, end - pos_);
        pos_ = complete ? end + 1 : end;
        ++lineNumber_;
        while (!line.empty() && (line.back() == '\r' || isBlank(line.back())))
            line.remove_suffix(1);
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

// What went wrong while reading, in the order found; damaged lines are skipped one by one.
class DamageReport {
  public:
    void add(std::string problem) { problems_.push_back(std::move(problem)); }
    void skipLine(int lineNumber, std::string_view why) {
        if (++skipped_ <= kQuotedDamagedLines)
            add("line " + std::to_string(lineNumber) + " " + std::string(why) + " (skipped)");
    }
    int skippedLines() const { return skipped_; }
    std::string text() const {
        std::string out;
        for (const std::string& p : problems_) out += (out.empty() ? "" : "; ") + p;
        if (skipped_ > kQuotedDamagedLines)
            out += "; " + std::to_string(skipped_ - kQuotedDamagedLines) +
                   " more damaged lines skipped";
        return out;
    }

  private:
    std::vector<std::string> problems_;
    int skipped_ = 0;
};

std::string notTheHeader(std::string_view line) {
    return "line 1 is " + quotedExcerpt(line) + ", not the header \"" +
           std::string(kPrefFileHeader) + "\"";
}

// False when the file cannot be read at all: empty, or a header of another version.
// Any other first line is read as a value line after the damage is noted.
bool checkHeader(LineReader& reader, DamageReport& damage) {
    if (reader.atEnd()) {
        damage.add("the file is empty");
        return false;
    }
    LineReader peek = reader;
    bool complete = false;
    std::string_view line = peek.next(complete);
    if (line == kPrefFileHeader && !complete) {
        damage.add("line 1 is cut short (no line end)");
        return false;
    }
    if (line == kPrefFileHeader) {
        reader = peek;
        return true;
    }
    damage.add(notTheHeader(line));
    return !line.starts_with(kFormatName);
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

// Reads every value line up to the end line. A damaged line costs that line alone: it is
// skipped and the lines after it are still read. The checksum covers every line as read.
void readEntries(LineReader& reader, Crc32& crc, PrefSnapshot& entries, DamageReport& damage) {
    std::size_t valueLines = 0;
    while (!reader.atEnd()) {
        bool complete = false;
        std::string_view line = reader.next(complete);
        if (line.starts_with(kEndPrefix)) {
            // An end line that checks out is whole even when an editor dropped its line end.
            std::string problem = checkEndLine(line, valueLines, crc);
            if (!problem.empty())
                damage.add(complete ? problem
                                    : "line " + std::to_string(reader.lineNumber()) +
                                          " is cut short (no line end)");
            else if (!reader.atEnd())
                damage.add("there is data after the end line");
            return;
        }
        if (!complete) {
            damage.skipLine(reader.lineNumber(), "is cut short (no line end)");
            break;
        }
        crc.update(line);
        crc.update("\n");
        ++valueLines;
        PrefEntry entry;
        if (parseEntryLine(line, entry))
            entries.push_back(std::move(entry));
        else
            damage.skipLine(reader.lineNumber(), "is not a value line: " + quotedExcerpt(line));
    }
    damage.add("the file stops before its end line (cut short)");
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
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    LineReader reader(text);
    Crc32 crc;
    crc.update(kPrefFileHeader);
    crc.update("\n");
    DamageReport damage;
    if (checkHeader(reader, damage)) readEntries(reader, crc, contents.entries, damage);
    contents.problem = damage.text();
    contents.skippedLines = damage.skippedLines();
    return contents;
}

}  // namespace engine
