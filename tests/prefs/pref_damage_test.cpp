// Damaged files: what is kept, where the file goes, what is logged, and that saving recovers.

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/pref_format.h"
#include "engine/prefs/pref_store.h"
#include "pref_test_support.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PrefStore;
using prefs_test::readFile;
using prefs_test::TempDir;
using prefs_test::writeFile;

// The whole file the cases start from; its lines are
//   1 header, 2 "a" = 1, 3 "b" = 2.5, 4 "c" = "three\nlines", 5 "d" = 4, 6 end line.
std::string wholeFile() {
    // The string's newline is written as an escape, so each value takes one line and the line
    // numbers used by the cases hold.
    return engine::encodePrefFile({
        {"a", 1},
        {"b", 2.5f},
        {"c", std::string("three\nlines")},
        {"d", 4},
    });
}

std::size_t startOfLine(const std::string& text, int line) {
    std::size_t pos = 0;
    for (int i = 1; i < line; ++i) pos = text.find('\n', pos) + 1;
    return pos;
}

// The old newline stays, so later lines keep their numbers. The end line isn't recomputed, so even
// a well-formed replacement leaves a checksum that no longer matches. The line must end in a
// newline, or substr() throws.
std::string replaceLine(const std::string& text, int line, const std::string& with) {
    std::size_t begin = startOfLine(text, line);
    std::size_t end = text.find('\n', begin);
    return text.substr(0, begin) + with + text.substr(end);
}

struct DamageCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // A function, so the encoder is called when a test runs and not while the static table is
    // being initialised.
    std::function<std::string()> content;
    // Compared with store.keys() as a whole, so the order counts too.
    std::vector<std::string> keptKeys;
    const char* problem;  // appears in the warning
};

// GoogleTest finds this by argument-dependent lookup; without it, a failure would print the raw
// bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

// A line without its newline is dropped even if it would parse: CutInsideANumber leaves f "b" 2, a
// valid number but the wrong one, so "b" must not be kept. A bad line that is complete costs only
// itself, and reading goes on below it. Damage to the header wording, count or checksum costs no
// values, so WrongChecksum keeps "d" although its value was changed. IntOutOfRange uses the
// largest 32-bit int plus one.
const DamageCase kDamageCases[] = {
    {"Empty", [] { return std::string(); }, {}, "empty"},
    {"ZeroFilled", [] { return std::string(300, '\0'); }, {}, "not the header"},
    {"Garbage",
     [] { return std::string("\x89PNG\r\n\x1a\n\xff\xfe garbage\n\n"); },
     {},
     "not the header"},
    {"HeaderOnlyCutShort", [] { return std::string("parkade-pr"); }, {}, "not the header"},
    {"NewerVersion",
     [] { return replaceLine(wholeFile(), 1, "parkade-prefs 2"); },
     {},
     "not the header"},
    {"CutInTheMiddleOfALine",
     [] { return wholeFile().substr(0, startOfLine(wholeFile(), 4) + 8); },
     {"a", "b"},
     "line 4 is cut short"},
    {"CutInsideANumber",
     [] { return wholeFile().substr(0, startOfLine(wholeFile(), 3) + 7); },
     {"a"},
     "line 3 is cut short"},
    {"CutAtALineEnd",
     [] { return wholeFile().substr(0, startOfLine(wholeFile(), 5)); },
     {"a", "b", "c"},
     "before its end line"},
    {"CutInsideTheEndLine",
     [] { return wholeFile().substr(0, wholeFile().size() - 3); },
     {"a", "b", "c", "d"},
     "line 6 is cut short"},
    {"MalformedLine",
     [] { return replaceLine(wholeFile(), 4, "s \"c\" unquoted"); },
     {"a", "b", "d"},
     "line 4 is not a value line"},
    {"UnknownType",
     [] { return replaceLine(wholeFile(), 3, "q \"b\" 2.5"); },
     {"a", "c", "d"},
     "line 3 is not a value line"},
    {"BadEscape",
     [] { return replaceLine(wholeFile(), 4, "s \"c\" \"bad \\q escape\""); },
     {"a", "b", "d"},
     "line 4"},
    {"IntOutOfRange",
     [] { return replaceLine(wholeFile(), 2, "i \"a\" 2147483648"); },
     {"b", "c", "d"},
     "line 2"},
    // A typo typed into one value costs that value alone.
    {"TypoInANumber",
     [] { return replaceLine(wholeFile(), 2, "i \"a\" 1234x"); },
     {"b", "c", "d"},
     "line 2 is not a value line: \"i \\\"a\\\" 1234x\" (skipped)"},
    {"TwoDamagedLines",
     [] { return replaceLine(replaceLine(wholeFile(), 2, "i \"a\" one"), 5, "i d 4"); },
     {"b", "c"},
     "line 2 is not a value line: \"i \\\"a\\\" one\" (skipped); line 5 is not a value line"},
    // Extra blanks between the fields read as one; the edit still shows in the checksum.
    {"ExtraBlanksBetweenFields",
     [] { return replaceLine(wholeFile(), 5, "i  \"d\" \t 4  "); },
     {"a", "b", "c", "d"},
     "checksum is wrong"},
    {"HeaderTypo",
     [] { return replaceLine(wholeFile(), 1, "parkade-prefz 1"); },
     {"a", "b", "c", "d"},
     "line 1 is \"parkade-prefz 1\", not the header"},
    {"HeaderRemoved",
     [] { return wholeFile().substr(startOfLine(wholeFile(), 2)); },
     {"a", "b", "c", "d"},
     "not the header"},
    {"WrongChecksum",
     [] { return replaceLine(wholeFile(), 5, "i \"d\" 5"); },
     {"a", "b", "c", "d"},
     "checksum is wrong"},
    {"WrongCount",
     [] {
         std::string text = wholeFile();
         // Replaces the five characters "end 4" and leaves the checksum digits alone. The checksum
         // covers only the lines above, so the count is the only thing wrong.
         return text.replace(startOfLine(text, 6), 5, "end 5");
     },
     {"a", "b", "c", "d"},
     "counts 5 values but 4 were read"},
    {"MalformedEndLine",
     [] { return replaceLine(wholeFile(), 6, "end of file"); },
     {"a", "b", "c", "d"},
     "end line"},
    {"DataAfterTheEndLine",
     [] { return wholeFile() + "i \"z\" 26\n"; },
     {"a", "b", "c", "d"},
     "after the end line"},
};

class PrefDamage : public testing::TestWithParam<DamageCase> {
  protected:
    std::vector<std::string> asideFiles() const {
        std::vector<std::string> found;
        for (const std::string& name : dir_.names())
            if (name.starts_with("prefs.txt.damaged-")) found.push_back(name);
        return found;
    }

    // Must be declared before path_, whose initialiser calls dir_.file(); members are initialised
    // in declaration order.
    TempDir dir_;
    std::string path_ = dir_.file("prefs.txt");
};

// Opening returns false for a damaged file but still fills the store. The original bytes must
// survive unchanged under the new name, and the one warning must give the path, the problem and
// that name, so a player's file can be found again.
TEST_P(PrefDamage, KeepsWhatWasReadMovesTheFileAsideAndWarnsOnce) {
    const DamageCase& c = GetParam();
    std::string damaged = c.content();
    writeFile(path_, damaged);
    LogCapture log;
    PrefStore store;
    EXPECT_FALSE(store.open(path_));
    EXPECT_EQ(store.keys(), c.keptKeys);

    std::vector<std::string> aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(dir_.file(aside[0])), damaged);
    // Since aside holds one name, equality also proves that no temporary file was left behind.
    EXPECT_EQ(dir_.names(), aside) << "the damaged file must be gone from its place";

    std::vector<engine::LogLine> lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_NE(lines[0].text.find(path_ + " is damaged"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find(c.problem), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find(aside[0]), std::string::npos) << lines[0].text;
}

// Opening a damaged file must mark the store as unsaved, because its values no longer have a file
// in the usual place.
TEST_P(PrefDamage, NextSaveWritesTheKeptValuesAsAWholeFile) {
    writeFile(path_, GetParam().content());
    {
        PrefStore store;
        store.open(path_);
        EXPECT_TRUE(store.hasUnsavedChanges());
        // Nothing here sets a value or calls save(), so the write has to come from the ticks and
        // flush().
        store.tick(0.0);
        store.tick(1.0);
        ASSERT_TRUE(store.flush());
    }
    // Capturing starts after the first store is gone, so the expected damage warning isn't in this
    // log and any line here comes from the second open().
    LogCapture log;
    PrefStore reader;
    EXPECT_TRUE(reader.open(path_));
    EXPECT_EQ(reader.keys(), GetParam().keptKeys);
    EXPECT_TRUE(log.lines().empty());
}

// Every table entry runs through both TEST_P bodies, each time with a fresh fixture and folder.
INSTANTIATE_TEST_SUITE_P(Files, PrefDamage, testing::ValuesIn(kDamageCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(PrefDamageValues, ValuesBeforeTheDamageAreExact) {
    TempDir dir;
    std::string path = dir.file("prefs.txt");
    writeFile(path, wholeFile().substr(0, startOfLine(wholeFile(), 5) + 3));
    LogCapture log;
    PrefStore store;
    EXPECT_FALSE(store.open(path));
    EXPECT_EQ(store.getInt("a"), 1);
    EXPECT_EQ(store.getFloat("b"), 2.5f);
    EXPECT_EQ(store.getString("c"), "three\nlines");
    EXPECT_FALSE(store.hasKey("d"));
}

// A hand edit with a typo in the coin balance, the line that sorts first: the cars and the
// unlocked levels after it are kept, and the warning names the skipped line.
TEST(PrefDamageValues, ATypoInOneLineKeepsEveryOtherLine) {
    TempDir dir;
    std::string path = dir.file("prefs.txt");
    std::string text = engine::encodePrefFile({{"Winscore", 1234},
                                               {"carNO0", 1},
                                               {"carNO5", 1},
                                               {"unlockModernlevels", 9},
                                               {"Usecar", 5}});
    // The encoder decides the order of the lines, so the line is searched for. The match is 17
    // characters long, and the replacement adds the x that makes the number invalid.
    const std::size_t at = text.find("i \"Winscore\" 1234");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 17, "i \"Winscore\" 1234x");
    writeFile(path, text);
    LogCapture log;
    PrefStore store;
    EXPECT_FALSE(store.open(path));
    EXPECT_FALSE(store.hasKey("Winscore"));
    EXPECT_EQ(store.getInt("carNO5"), 1);
    EXPECT_EQ(store.getInt("unlockModernlevels"), 9);
    EXPECT_EQ(store.getInt("Usecar"), 5);
    ASSERT_EQ(log.lines().size(), 1u);
    // The warning quotes the skipped line, so the quotes inside it appear escaped.
    EXPECT_NE(log.lines()[0].text.find("\"i \\\"Winscore\\\" 1234x\" (skipped)"), std::string::npos)
        << log.lines()[0].text;
    // Five values were written and one was skipped.
    EXPECT_NE(log.lines()[0].text.find("kept the 4 values"), std::string::npos)
        << log.lines()[0].text;
}

// Saved by an editor with Windows line ends or a byte-order mark: the same file, read whole.
TEST(PrefDamageValues, CrlfLineEndsAndAByteOrderMarkReadAsAWholeFile) {
    const std::string lf =
        engine::encodePrefFile({{"Winscore", 1234}, {"name", std::string("Ann")}});
    std::string crlf;
    // Turns each "\n" into "\r\n". The checksum was computed over the "\n" form, so the reader has
    // to leave out the "\r" for it to match.
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& text : {crlf, "\xEF\xBB\xBF" + lf, "\xEF\xBB\xBF" + crlf}) {
        // A new folder for each variant keeps the final directory check independent of earlier
        // rounds.
        TempDir dir;
        std::string path = dir.file("prefs.txt");
        writeFile(path, text);
        LogCapture log;
        PrefStore store;
        EXPECT_TRUE(store.open(path));
        EXPECT_EQ(store.getInt("Winscore"), 1234);
        EXPECT_EQ(store.getString("name"), "Ann");
        EXPECT_TRUE(log.lines().empty());
        EXPECT_EQ(dir.names(), std::vector<std::string>{"prefs.txt"}) << "nothing moved aside";
    }
}

// A file of many damaged lines names the first few and counts the rest, in one line.
TEST(PrefDamageValues, ManyDamagedLinesAreCountedInTheOneWarning) {
    TempDir dir;
    std::string path = dir.file("prefs.txt");
    // The file has a valid header, 40 bad lines and one good value, but no end line. The good
    // value comes last, so it is kept only if reading goes on through all the bad lines.
    std::string text = std::string(engine::kPrefFileHeader) + "\n";
    for (int i = 0; i < 40; ++i) text += "garbage " + std::to_string(i) + "\n";
    text += "i \"kept\" 7\n";
    writeFile(path, text);
    LogCapture log;
    PrefStore store;
    EXPECT_FALSE(store.open(path));
    EXPECT_EQ(store.getInt("kept"), 7);
    ASSERT_EQ(log.lines().size(), 1u);
    // Of the 40 bad lines, the first 5 are named and 40 - 5 = 35 are counted. Naming starts at
    // "garbage 0", so "garbage 5" is the first that must not appear.
    EXPECT_NE(log.lines()[0].text.find("35 more damaged lines skipped"), std::string::npos)
        << log.lines()[0].text;
    EXPECT_EQ(log.lines()[0].text.find("garbage 5"), std::string::npos) << log.lines()[0].text;
}

// Both rounds normally fall within the same second, so a name made from the time alone would let
// the second file replace the first.
TEST(PrefDamageValues, TwoDamagedFilesInOneSecondAreBothKept) {
    TempDir dir;
    std::string path = dir.file("prefs.txt");
    LogCapture log;
    for (const char* content : {"first garbage", "second garbage"}) {
        writeFile(path, content);
        PrefStore store;
        EXPECT_FALSE(store.open(path));
    }
    std::vector<std::string> contents;
    for (const std::string& name : dir.names())
        if (name.starts_with("prefs.txt.damaged-")) contents.push_back(readFile(dir.file(name)));
    // Sorted because the order of the names says nothing about which content each file holds.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
    EXPECT_EQ(log.count("is damaged"), 2u);
}

// A file that can't be read is not treated as damaged: nothing is moved aside, and the message
// differs from the damage warning.
TEST(PrefDamageValues, UnreadablePathIsLoggedAndLeftInPlace) {
    TempDir dir;
    std::string path = dir.file("prefs.txt");
    std::filesystem::create_directory(path);  // a folder where the file should be
    LogCapture log;
    PrefStore store;
    EXPECT_FALSE(store.open(path));
    EXPECT_TRUE(store.keys().empty());
    EXPECT_EQ(log.count("cannot read " + path), 1u);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"prefs.txt"});
}

}  // namespace
