// The file format below the store: checksum, quoting and the exact text written.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "engine/prefs/crc32.h"
#include "engine/prefs/pref_format.h"
#include "engine/prefs/pref_quote.h"

namespace {

// Checks the preference file format from the bottom up: the checksum, then quoting, then whole
// files. Quoting keeps every value on one line, and the checksum covers those lines, so the later
// tests depend on what the earlier ones establish. Files are built and read as strings in memory,
// without a store or a disk.
TEST(PrefCrc32, MatchesTheStandardCheckValue) {
    engine::Crc32 crc;
    crc.update("1234");
    crc.update("56789");  // fed in pieces like the file lines
    EXPECT_EQ(crc.value(), 0xCBF43926u);
    EXPECT_EQ(engine::Crc32().value(), 0u);
}

TEST(PrefQuote, EscapesEverythingThatCouldBreakALine) {
    const char text[] = "a\"b\\c\nd\te\rf\x01g\x7fh\0i\xc3\xa9";
    std::string out;
    // The text contains a zero byte, so its length is passed explicitly, less the terminator. The
    // two UTF-8 bytes at the end must pass through unescaped.
    engine::appendQuoted(out, std::string(text, sizeof text - 1));
    EXPECT_EQ(out, "\"a\\\"b\\\\c\\nd\\te\\rf\\x01g\\x7fh\\x00i\xc3\xa9\"");
}

TEST(PrefQuote, ReadsBackEveryByte) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    std::string line = "pre ";
    engine::appendQuoted(line, bytes);
    line += " post";
    // Index of the opening quote, just after "pre ". A successful read moves pos past the closing
    // quote, which leaves " post".
    std::size_t pos = 4;
    std::string read;
    ASSERT_TRUE(engine::readQuoted(line, pos, read));
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(line.substr(pos), " post");
}

TEST(PrefQuote, RejectsMalformedLiterals) {
    for (const char* bad : {"", "noquote", "\"unterminated", "\"bad \\q\"", "\"short \\x4\"",
                            "\"hex \\xZZ\"", "\"trailing backslash\\", "\"raw \t tab\""}) {
        std::size_t pos = 0;
        std::string read;
        EXPECT_FALSE(engine::readQuoted(bad, pos, read)) << bad;
        // A failed read must leave the position where it was.
        EXPECT_EQ(pos, 0u) << bad;
    }
}

// Pins the format: a change here breaks every player's saved progress.
TEST(PrefFormat, WritesTheDocumentedText) {
    // The entries are given out of order and must come out sorted by key. 0.8f is written as 0.8,
    // not with the extra digits of its exact value.
    std::string text = engine::encodePrefFile({
        {"volume", 0.8f},
        {"coins", 1250},
        {"name", std::string("Ann \"Turbo\"\nLee")},
    });
    std::string body =
        "parkade-prefs 1\n"
        "i \"coins\" 1250\n"
        "s \"name\" \"Ann \\\"Turbo\\\"\\nLee\"\n"
        "f \"volume\" 0.8\n";
    // The sum covers the header and value lines with their newlines, but not the end line that
    // carries it.
    engine::Crc32 crc;
    crc.update(body);
    // Eight hex digits and the terminator.
    char sum[9];
    std::snprintf(sum, sizeof sum, "%08x", crc.value());
    EXPECT_EQ(text, body + "end 3 " + sum + "\n");
}

TEST(PrefFormat, DecodesWhatItEncodes) {
    engine::PrefFileContents read = engine::decodePrefFile(engine::encodePrefFile({
        {"a", -5},
        {"b", -0.f},
        {"c", std::string("")},
    }));
    EXPECT_EQ(read.problem, "");
    ASSERT_EQ(read.entries.size(), 3u);
    EXPECT_EQ(std::get<std::int32_t>(read.entries[0].value), -5);
    // -0.f == 0.f is true, so only the sign bit shows whether the minus survived.
    EXPECT_TRUE(std::signbit(std::get<float>(read.entries[1].value)));
    EXPECT_EQ(std::get<std::string>(read.entries[2].value), "");
}

TEST(PrefFormat, EmptyStoreIsAWholeFile) {
    std::string text = engine::encodePrefFile({});
    // The checksum digits aren't compared here; decoding the text checks them.
    EXPECT_TRUE(text.starts_with("parkade-prefs 1\nend 0 "));
    EXPECT_EQ(engine::decodePrefFile(text).problem, "");
}

}  // namespace
