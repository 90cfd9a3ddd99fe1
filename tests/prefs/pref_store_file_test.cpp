// Saving and loading: round trips, when the file is (not) rewritten, auto-save timing.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "pref_test_support.h"

namespace {

using engine::PrefStore;
using engine::PrefType;
using engine::PrefValue;
using prefs_test::identityOf;
using prefs_test::readFile;
using prefs_test::TempDir;

// Holds NUL at index 0 and the bytes above 127, so whoever takes it must go by its length, 256.
// The counter is an int because an unsigned char would wrap from 255 to 0 and never end the loop.
std::string allBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
}

// get_if gives null for any alternative but the one held, so the type inside the variant picks the
// setter and the last branch is left with strings.
void setValue(PrefStore& store, const std::string& key, const PrefValue& value) {
    if (auto* i = std::get_if<std::int32_t>(&value))
        store.setInt(key, *i);
    else if (auto* f = std::get_if<float>(&value))
        store.setFloat(key, *f);
    else
        store.setString(key, std::get<std::string>(value));
}

// Checks that the store holds exactly this value under key: same type, same bits for floats
// (any NaN matches any NaN, see EveryNanIsStoredAsTheQuietNan).
void expectValue(const PrefStore& store, const std::string& key, const PrefValue& value) {
    // The loops in expectRoundTrip call this for hundreds of samples, so each failure has to name
    // its key. PrintToString escapes the bytes that would garble the output.
    SCOPED_TRACE(testing::Message() << "key " << testing::PrintToString(key));
    // The type goes first because a getter asked for the wrong type returns its default: a lost
    // "int.zero" would still read as 0 and pass. ASSERT leaves only this helper, so the caller
    // goes on to its next sample.
    ASSERT_EQ(store.typeOf(key), engine::prefTypeOf(value));
    if (auto* i = std::get_if<std::int32_t>(&value)) {
        EXPECT_EQ(store.getInt(key), *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        float read = store.getFloat(key);
        // NaN compares unequal even to itself, so it needs its own branch. The other floats are
        // compared by bits, since 0.f == -0.f holds and a lost minus sign would go unseen.
        if (std::isnan(*f))
            EXPECT_TRUE(std::isnan(read));
        else
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(*f))
                << read << " vs " << *f;
    } else {
        EXPECT_EQ(store.getString(key), std::get<std::string>(value));
    }
}

struct Sample {
    std::string key;
    PrefValue value;
};

// Keys must differ from one another, because expectRoundTrip compares the number of keys read with
// the number of samples. The three spellings of "winscore" therefore count as three keys, and a
// store that ignored case would come up short.
std::vector<Sample> edgeSamples() {
    using Lim = std::numeric_limits<float>;
    // Takes a std::string rather than a char pointer so that allBytes() arrives whole; as a C
    // string it would end at its first byte, the NUL.
    auto s = [](std::string text) { return PrefValue{std::in_place_type<std::string>, text}; };
    return {
        {"int.zero", 0},
        {"int.max", std::numeric_limits<std::int32_t>::max()},
        {"int.min", std::numeric_limits<std::int32_t>::min()},
        {"int.minusOne", -1},
        {"float.zero", 0.f},
        {"float.negativeZero", -0.f},
        {"float.tenth", 0.1f},
        {"float.third", 1.f / 3.f},
        {"float.max", Lim::max()},
        {"float.lowest", Lim::lowest()},
        {"float.smallestNormal", Lim::min()},
        {"float.smallestSubnormal", Lim::denorm_min()},
        {"float.subnormal", std::bit_cast<float>(0x80012345u)},
        {"float.inf", Lim::infinity()},
        {"float.minusInf", -Lim::infinity()},
        {"float.nan", Lim::quiet_NaN()},
        {"str.empty", s("")},
        {"str.newlines", s("line one\nline two\r\n\n")},
        {"str.tabs", s("\tcol1\tcol2\t")},
        {"str.quotes", s("say \"hi\" and 'bye' \"")},
        {"str.backslashes", s("C:\\cars\\\\ end\\")},
        {"str.escapeLookalikes", s("\\n \\t \\x41 \\\"")},
        {"str.utf8", s("Łódź 駐車場 🚗 ü")},
        {"str.allBytes", s(allBytes())},
        {"str.spaces", s("  padded  ")},
        {"str.lineLikeTrailer", s("x\nend 3 deadbeef\n")},
        {"Winscore", 1},
        {"winscore", 2},
        {"WINSCORE", s("three")},
        {"", s("empty key")},
        {"key with\nnewline", 7},
        {"key\twith \"quotes\" and \\", 8.5f},
        {"parkade-prefs 1", 9},
        {allBytes(), s("value under a key of every byte")},
    };
}

// Writes the samples with one store and reads them with another, so nothing can be answered from
// the writer's memory. The inner block destroys the writer before the reader opens the file.
void expectRoundTrip(const std::vector<Sample>& samples) {
    TempDir dir;
    std::string path = dir.file("prefs.txt");
    {
        PrefStore writer;
        ASSERT_TRUE(writer.open(path));
        for (const Sample& sample : samples) setValue(writer, sample.key, sample.value);
        writer.save();
        ASSERT_TRUE(writer.flush());
    }
    // Capture starts only now, so it is the reader's open that must log nothing. The message with
    // front() is evaluated only when the check fails, which means there is at least one line.
    engine::LogCapture log;
    PrefStore reader;
    ASSERT_TRUE(reader.open(path));
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    // Catches keys that were invented or merged, which the loop below cannot see because it asks
    // only for keys it knows.
    EXPECT_EQ(reader.keys().size(), samples.size());
    for (const Sample& sample : samples) expectValue(reader, sample.key, sample.value);
}

TEST(PrefStoreRoundTrip, EdgeValuesAndKeysReadBackExactly) {
    expectRoundTrip(edgeSamples());
}

TEST(PrefStoreRoundTrip, RandomValuesReadBackExactly) {
    // A fixed seed gives the same samples on every run, so a failure can be repeated.
    std::mt19937 rng(12345);
    std::vector<Sample> samples;
    for (int i = 0; i < 500; ++i) {
        std::string key = "random." + std::to_string(i);
        std::uint32_t bits = rng();
        switch (i % 3) {
            case 0:
                // Values above the int32 maximum wrap to negative ones, so both signs occur:
                // 0xFFFFFFFF becomes -1.
                samples.push_back({key, static_cast<std::int32_t>(bits)});
                break;
            case 1:
                // Any bit pattern may come up, including infinities, subnormals and NaNs with a
                // payload; expectValue accepts any NaN for a NaN.
                samples.push_back({key, std::bit_cast<float>(bits)});
                break;
            default: {
                // Length 0 to 39, so empty strings can occur. The loop then keeps the low byte of
                // each number, which may be a NUL, a quote or a line break.
                std::string text(rng() % 40, '\0');
                for (char& ch : text) ch = static_cast<char>(rng());
                samples.push_back({key, PrefValue{std::in_place_type<std::string>, text}});
            }
        }
    }
    expectRoundTrip(samples);
}

TEST(PrefStoreRoundTrip, DeleteAllIsSaved) {
    TempDir dir;
    std::string path = dir.file("prefs.txt");
    {
        PrefStore store;
        ASSERT_TRUE(store.open(path));
        store.setInt("coins", 500);
        store.setString("car", "van");
        store.save();
        // The two values must be on disk before they are deleted. Otherwise an empty result could
        // also mean that the first save never happened.
        ASSERT_TRUE(store.flush());
        store.deleteAll();
        store.save();
        ASSERT_TRUE(store.flush());
    }
    PrefStore reader;
    ASSERT_TRUE(reader.open(path));  // an empty store is still a whole file
    EXPECT_TRUE(reader.keys().empty());
}

TEST(PrefStoreRoundTrip, DeletedKeyStaysDeleted) {
    TempDir dir;
    std::string path = dir.file("prefs.txt");
    {
        PrefStore store;
        ASSERT_TRUE(store.open(path));
        store.setInt("a", 1);
        store.setInt("b", 2);
        store.save();
        // No flush stands between the two saves, so the second may be asked for while the first is
        // still under way. The file must end up with the later state, without "a".
        store.deleteKey("a");
        store.save();
        ASSERT_TRUE(store.flush());
    }
    PrefStore reader;
    ASSERT_TRUE(reader.open(path));
    EXPECT_EQ(reader.keys(), std::vector<std::string>{"b"});
}

TEST(PrefStoreOpen, AbsentFileIsAFreshStartAndWritesNothing) {
    TempDir dir;
    std::string path = dir.file("prefs.txt");
    {
        engine::LogCapture log;
        PrefStore store;
        EXPECT_TRUE(store.open(path));
        EXPECT_TRUE(store.keys().empty());
        EXPECT_EQ(store.filePath(), path);
        store.tick(0.0);
        // Far past the auto-save delay, yet with no change there is nothing to save.
        store.tick(100.0);
        EXPECT_TRUE(log.lines().empty());
    }
    // Checked after the block, so the store's destructor is held to writing nothing as well.
    EXPECT_TRUE(dir.names().empty());
}

TEST(PrefStoreOpen, ReplacesValuesHeldInMemory) {
    TempDir dir;
    std::string path = dir.file("prefs.txt");
    {
        PrefStore store;
        ASSERT_TRUE(store.open(path));
        // Never saved explicitly; the destructor at the end of the block puts it in the file.
        store.setInt("fromFile", 1);
    }
    PrefStore store;
    store.setInt("inMemory", 2);
    // Opening replaces and does not merge: "inMemory" had no file to go to and is gone afterwards.
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.keys(), std::vector<std::string>{"fromFile"});
}

TEST(PrefStoreOpen, SavesUnsavedChangesToThePreviousFileFirst) {
    TempDir dir;
    PrefStore store;
    ASSERT_TRUE(store.open(dir.file("first.txt")));
    store.setInt("coins", 3);
    // No save was called, so open itself has to write coins to first.txt before it turns to the
    // new file. The reader below looks while this store is still alive, so the write cannot be
    // left to the destructor.
    ASSERT_TRUE(store.open(dir.file("second.txt")));
    EXPECT_FALSE(store.hasKey("coins"));
    PrefStore reader;
    ASSERT_TRUE(reader.open(dir.file("first.txt")));
    EXPECT_EQ(reader.getInt("coins"), 3);
}

TEST(PrefStoreOpen, DestructorSavesUnsavedChanges) {
    TempDir dir;
    std::string path = dir.file("prefs.txt");
    {
        PrefStore store;
        ASSERT_TRUE(store.open(path));
        // No save, tick or flush follows, which leaves the destructor as the only one to write the
        // value.
        store.setInt("coins", 99);
    }
    PrefStore reader;
    ASSERT_TRUE(reader.open(path));
    EXPECT_EQ(reader.getInt("coins"), 99);
}

TEST(PrefStoreOpen, CreatesAMissingFolder) {
    TempDir dir;
    // Neither "user" nor "user/data" exists yet, so more than one level has to be created.
    std::string path = dir.file("user/data/prefs.txt");
    PrefStore store;
    ASSERT_TRUE(store.open(path));
    store.setInt("coins", 1);
    store.save();
    EXPECT_TRUE(store.flush());
    // readFile returns an empty string for a file it cannot open, so this also proves that the
    // file exists.
    EXPECT_FALSE(readFile(path).empty());
}

// Leftovers are recognised by the store's own path followed by ".tmp-". The one belonging to
// other.txt has to stay, since its writer may be another store.
TEST(PrefStoreOpen, RemovesTemporaryFilesLeftByADeadWriter) {
    TempDir dir;
    std::string path = dir.file("prefs.txt");
    prefs_test::writeFile(path + ".tmp-12345-0", "half a fi");
    prefs_test::writeFile(dir.file("other.txt.tmp-1-0"), "someone else's");
    PrefStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(dir.names(), std::vector<std::string>{"other.txt.tmp-1-0"});
}

TEST(PrefStoreOpen, WithoutAFileSaveAndFlushDoNothing) {
    PrefStore store;
    store.setInt("coins", 1);
    store.save();
    store.tick(0.0);
    store.tick(10.0);
    // True although nothing was written: with no file there is no save that could have failed.
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.filePath().empty());
    EXPECT_EQ(store.getInt("coins"), 1);
}

// A store with one saved value, for the tests about when the file is rewritten.
class PrefStoreSaved : public testing::Test {
  protected:
    // The flush has to come before identityOf, or the identity could be taken before the file is
    // in place. An inode of 0 is what identityOf returns when stat fails, so the last check rules
    // out a missing file.
    void SetUp() override {
        ASSERT_TRUE(store_.open(path_));
        store_.setInt("coins", 10);
        store_.setFloat("volume", 0.5f);
        store_.setString("car", "van");
        store_.save();
        ASSERT_TRUE(store_.flush());
        before_ = identityOf(path_);
        ASSERT_NE(before_.inode, 0u);
    }
    // Flushes first so that a save already asked for is finished before the comparison. The flush
    // does not save pending changes itself, or the auto-save tests would see a rewrite too early.
    // before_ is never updated, so the answer is always relative to SetUp.
    bool fileRewritten() {
        EXPECT_TRUE(store_.flush());
        return !(identityOf(path_) == before_);
    }

    // The order of the members matters: path_ is built from dir_, and store_ is destroyed before
    // dir_, so a last save in its destructor still finds the folder.
    TempDir dir_;
    std::string path_ = dir_.file("prefs.txt");
    PrefStore store_;
    prefs_test::FileIdentity before_;
};

TEST_F(PrefStoreSaved, UnchangedWritesLeaveTheFileAlone) {
    std::string content = readFile(path_);
    store_.setInt("coins", 10);
    store_.setFloat("volume", 0.5f);
    store_.setString("car", "van");
    store_.save();
    store_.tick(0.0);
    // Tries the auto-save path as well as the explicit save above: writing equal values must not
    // start the delay either.
    store_.tick(60.0);
    EXPECT_FALSE(fileRewritten());
    EXPECT_EQ(readFile(path_), content);
}

TEST_F(PrefStoreSaved, AChangedWriteRewritesTheFile) {
    store_.setInt("coins", 11);
    store_.save();
    EXPECT_TRUE(fileRewritten());
    PrefStore reader;
    ASSERT_TRUE(reader.open(path_));
    EXPECT_EQ(reader.getInt("coins"), 11);
}

TEST_F(PrefStoreSaved, ChangeAndChangeBackBeforeSavingStillSaves) {
    // The file is rewritten, harmlessly: the store does not remember what is on disk.
    store_.setInt("coins", 11);
    store_.setInt("coins", 10);
    store_.save();
    EXPECT_TRUE(fileRewritten());
    PrefStore reader;
    ASSERT_TRUE(reader.open(path_));
    EXPECT_EQ(reader.getInt("coins"), 10);
}

TEST_F(PrefStoreSaved, TickSavesOnceTheDelayHasPassedAndNotBefore) {
    // Gives the store its clock before the change. With the default delay of one second the save
    // is due at 101.0, so 100.99 is still too early.
    store_.tick(100.0);
    store_.setInt("coins", 20);
    store_.tick(100.5);
    EXPECT_FALSE(fileRewritten());
    store_.tick(100.99);
    EXPECT_FALSE(fileRewritten());
    // The flushes inside fileRewritten have left the change pending; only the next tick may save
    // it.
    EXPECT_TRUE(store_.hasUnsavedChanges());
    store_.tick(101.0);
    EXPECT_FALSE(store_.hasUnsavedChanges());
    EXPECT_TRUE(fileRewritten());
    PrefStore reader;
    ASSERT_TRUE(reader.open(path_));
    EXPECT_EQ(reader.getInt("coins"), 20);
}

// The change after tick 0.0 makes the save due at 1.0. Were the delay restarted by the change at
// 0.6, it would be due at 1.6 and the last check would fail.
TEST_F(PrefStoreSaved, TickDelayCountsFromTheFirstUnsavedChange) {
    store_.tick(0.0);
    store_.setInt("coins", 20);
    store_.tick(0.6);
    store_.setInt("coins", 21);  // a later change must not push the save back
    store_.tick(0.9);
    EXPECT_FALSE(fileRewritten());
    store_.tick(1.0);
    EXPECT_TRUE(fileRewritten());
}

// With no tick so far the store has no time to date the change by, so the delay runs from the
// first tick: 5.0 plus 1.0 is 6.0, and 5.9 is too early.
TEST_F(PrefStoreSaved, ChangeBeforeTheFirstTickIsSavedADelayLater) {
    store_.setInt("coins", 20);
    store_.tick(5.0);
    store_.tick(5.9);
    EXPECT_FALSE(fileRewritten());
    store_.tick(6.0);
    EXPECT_TRUE(fileRewritten());
}

TEST_F(PrefStoreSaved, AutoSaveDelayCanBeChanged) {
    store_.setAutoSaveDelay(0.25);
    store_.tick(0.0);
    store_.setInt("coins", 20);
    store_.tick(0.2);
    EXPECT_FALSE(fileRewritten());
    store_.tick(0.25);
    EXPECT_TRUE(fileRewritten());
}

TEST_F(PrefStoreSaved, ExplicitSaveDoesNotWaitForTheDelay) {
    store_.tick(0.0);
    store_.setInt("coins", 20);
    // The clock stays at 0.0, so a rewrite can only come from this call.
    store_.save();
    EXPECT_TRUE(fileRewritten());
}

TEST(PrefStoreSaveFailure, IsLoggedOnceReportedByFlushAndRetried) {
    TempDir dir;
    // A plain file stands where the folder should be, so no folder can be created there. Unlike a
    // read-only folder, this also stops a test run as root.
    prefs_test::writeFile(dir.file("not-a-folder"), "x");
    std::string path = dir.file("not-a-folder/prefs.txt");
    engine::LogCapture log;
    PrefStore store;
    // Succeeds, since an absent file counts as a fresh start; the trouble shows only on saving.
    ASSERT_TRUE(store.open(path));
    store.tick(0.0);
    store.setInt("coins", 1);
    store.save();
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(log.count("cannot save " + path), 1u);
    store.tick(0.1);  // learns of the failure and plans a retry
    EXPECT_TRUE(store.hasUnsavedChanges());
    // The retry was planned at 0.1 and is due a delay later, at 1.1, so this tick is late enough
    // to start it.
    store.tick(1.5);  // retries, fails again, but does not log again
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(log.count("cannot save"), 1u);
    store.open("");  // in-memory, so the destructor does not try again
}

}  // namespace
