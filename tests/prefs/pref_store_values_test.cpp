// Values in memory: types, defaults, keys, and which writes count as changes.

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/pref_store.h"
#include "pref_test_support.h"

namespace {

using engine::PrefStore;
using engine::PrefType;

TEST(PrefStoreValues, AbsentKeyReadsAsTheCallersDefault) {
    PrefStore store;
    EXPECT_EQ(store.getInt("missing"), 0);
    // A default other than 0 shows that the caller's value is returned and not a fixed one.
    EXPECT_EQ(store.getInt("missing", -7), -7);
    EXPECT_EQ(store.getFloat("missing"), 0.f);
    EXPECT_EQ(store.getFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store.getString("missing"), "");
    EXPECT_EQ(store.getString("missing", "fallback"), "fallback");
    EXPECT_FALSE(store.hasKey("missing"));
    EXPECT_EQ(store.typeOf("missing"), PrefType::None);
}

TEST(PrefStoreValues, EachTypeReadsBackWhatWasWritten) {
    PrefStore store;
    store.setInt("coins", 1250);
    store.setFloat("volume", 0.8f);
    store.setString("name", "Ann");
    // The defaults differ from the stored values, so a getter that missed its key would be
    // noticed.
    EXPECT_EQ(store.getInt("coins", -1), 1250);
    EXPECT_EQ(store.getFloat("volume", -1.f), 0.8f);
    EXPECT_EQ(store.getString("name", "x"), "Ann");
    EXPECT_EQ(store.typeOf("coins"), PrefType::Int);
    EXPECT_EQ(store.typeOf("volume"), PrefType::Float);
    EXPECT_EQ(store.typeOf("name"), PrefType::String);
}

// Values are never converted: the int 5 does not read as 5.f, and the text "5" is not parsed into
// a number.
TEST(PrefStoreValues, ReadingUnderAnotherTypeGivesTheDefault) {
    PrefStore store;
    store.setInt("i", 5);
    store.setFloat("f", 5.f);
    store.setString("s", "5");
    EXPECT_EQ(store.getFloat("i", -1.f), -1.f);
    EXPECT_EQ(store.getString("i", "d"), "d");
    EXPECT_EQ(store.getInt("f", -1), -1);
    EXPECT_EQ(store.getString("f", "d"), "d");
    EXPECT_EQ(store.getInt("s", -1), -1);
    EXPECT_EQ(store.getFloat("s", -1.f), -1.f);
    // A mismatched read leaves the value as it was.
    EXPECT_EQ(store.getInt("i"), 5);
    EXPECT_EQ(store.typeOf("s"), PrefType::String);
}

TEST(PrefStoreValues, WritingANewTypeReplacesTheValue) {
    PrefStore store;
    store.setInt("k", 3);
    store.setString("k", "three");
    EXPECT_EQ(store.typeOf("k"), PrefType::String);
    EXPECT_EQ(store.getString("k"), "three");
    EXPECT_EQ(store.getInt("k", -1), -1);
    store.setFloat("k", 3.f);
    EXPECT_EQ(store.typeOf("k"), PrefType::Float);
    EXPECT_EQ(store.getString("k", "none"), "none");
    // Each key has one slot whatever the type, so three writes of different types leave a single
    // entry.
    EXPECT_EQ(store.keys(), std::vector<std::string>{"k"});
}

TEST(PrefStoreValues, KeysAreCaseSensitive) {
    PrefStore store;
    store.setInt("Winscore", 1);
    store.setInt("winscore", 2);
    store.setInt("WINSCORE", 3);
    EXPECT_EQ(store.getInt("Winscore"), 1);
    EXPECT_EQ(store.getInt("winscore"), 2);
    EXPECT_EQ(store.getInt("WINSCORE"), 3);
    EXPECT_FALSE(store.hasKey("WinScore"));
}

// The prefix view covers the 13 characters of "level.3.stars" inside a longer literal and has no
// NUL after them. A lookup that read on to the NUL would search for "level.3.stars.best" and
// return 0.
TEST(PrefStoreValues, KeyMayBeLiteralViewOrString) {
    PrefStore store;
    std::string owned = "level.3.stars";
    store.setInt(owned, 2);
    EXPECT_EQ(store.getInt("level.3.stars"), 2);
    EXPECT_EQ(store.getInt(std::string_view(owned)), 2);
    // A view into a longer buffer must only use its own characters.
    std::string_view prefix = std::string_view("level.3.stars.best").substr(0, owned.size());
    EXPECT_EQ(store.getInt(prefix), 2);
}

TEST(PrefStoreValues, DeleteKeyAndDeleteAllRemoveValues) {
    PrefStore store;
    store.setInt("a", 1);
    store.setString("b", "2");
    store.setFloat("c", 3.f);
    store.deleteKey("b");
    // Deleting a key that does not exist is allowed and leaves the others alone.
    store.deleteKey("not-there");
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_EQ(store.getString("b", "gone"), "gone");
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"a", "c"}));
    store.deleteAll();
    EXPECT_TRUE(store.keys().empty());
    EXPECT_FALSE(store.hasKey("a"));
}

TEST(PrefStoreValues, KeysAreSorted) {
    PrefStore store;
    for (const char* key : {"zeta", "Alpha", "mid", "", "alpha"}) store.setInt(key, 1);
    // The order is by byte value, so capitals come before small letters ("Alpha" before "alpha")
    // and the empty key, which is a valid one, comes first.
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"", "Alpha", "alpha", "mid", "zeta"}));
}

// NaN is kept as a NaN, but as the one quiet NaN: sign and payload are not preserved.
TEST(PrefStoreValues, EveryNanIsStoredAsTheQuietNan) {
    PrefStore store;
    // The sign bit is set and the low bits carry a payload of 0x1234, so both have something to
    // lose.
    float payloadNan = std::bit_cast<float>(0xFFC01234u);
    ASSERT_TRUE(std::isnan(payloadNan));
    store.setFloat("nan", payloadNan);
    float read = store.getFloat("nan");
    EXPECT_TRUE(std::isnan(read));
    // Compared as bits because two NaNs are never equal as floats.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read),
              std::bit_cast<std::uint32_t>(std::numeric_limits<float>::quiet_NaN()));
}

// Which writes count as a change that needs saving. Each case starts from a saved store
// holding int "i" = 1, float "f" = 0, float "n" = NaN and string "s" = "text".
struct ChangeCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Runs once on the saved store, between the two looks at hasUnsavedChanges.
    std::function<void(PrefStore&)> write;
    // The expected answer of hasUnsavedChanges after the write.
    bool changes;
};

class PrefStoreChange : public testing::TestWithParam<ChangeCase> {};

// Each case gets its own folder and store, so no write can affect another case.
TEST_P(PrefStoreChange, MarksUnsavedOnlyForARealChange) {
    prefs_test::TempDir dir;
    PrefStore store;
    ASSERT_TRUE(store.open(dir.file("prefs.txt")));
    store.setInt("i", 1);
    store.setFloat("f", 0.f);
    store.setFloat("n", std::numeric_limits<float>::quiet_NaN());
    store.setString("s", "text");
    store.save();
    // save() clears the mark at once, without a flush. Were it still set here, the cases that
    // expect a change would pass whatever their write did.
    ASSERT_FALSE(store.hasUnsavedChanges());
    GetParam().write(store);
    EXPECT_EQ(store.hasUnsavedChanges(), GetParam().changes);
}

// gtest finds this by argument type, so it must stay in the namespace of ChangeCase. Without it a
// failing case would be printed as raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.name;
}

// Floats count as changed by their stored bits, not by ==. 0.f and -0.f are equal but differ in
// the sign bit, so that write is a change; a negated NaN is stored as the same quiet NaN, so that
// one is not, although NaN != NaN. An empty string under a new key is a change too, even though
// getString would have returned "" before.
const ChangeCase kChangeCases[] = {
    {"SameInt", [](PrefStore& s) { s.setInt("i", 1); }, false},
    {"OtherInt", [](PrefStore& s) { s.setInt("i", 2); }, true},
    {"SameFloat", [](PrefStore& s) { s.setFloat("f", 0.f); }, false},
    {"NegativeZeroIsNotZero", [](PrefStore& s) { s.setFloat("f", -0.f); }, true},
    {"NanAgain", [](PrefStore& s) { s.setFloat("n", -std::numeric_limits<float>::quiet_NaN()); },
     false},
    {"SameString", [](PrefStore& s) { s.setString("s", "text"); }, false},
    {"OtherString", [](PrefStore& s) { s.setString("s", "Text"); }, true},
    {"SameNumberOtherType", [](PrefStore& s) { s.setFloat("i", 1.f); }, true},
    {"NewKey", [](PrefStore& s) { s.setString("new", ""); }, true},
    {"ReadsOnly", [](PrefStore& s) { (void)(s.getInt("i") + s.getInt("absent")); }, false},
    {"DeleteAbsentKey", [](PrefStore& s) { s.deleteKey("absent"); }, false},
    {"DeletePresentKey", [](PrefStore& s) { s.deleteKey("s"); }, true},
    {"DeleteAll", [](PrefStore& s) { s.deleteAll(); }, true},
};

// The lambda ends each test's name with the case's name instead of its index, as in
// "Writes/PrefStoreChange.MarksUnsavedOnlyForARealChange/SameInt".
INSTANTIATE_TEST_SUITE_P(Writes, PrefStoreChange, testing::ValuesIn(kChangeCases),
                         [](const auto& c) { return std::string(c.param.name); });

// The counterpart of the "DeleteAll" case: only removing at least one value is a change.
TEST(PrefStoreValues, DeleteAllOnAnEmptyStoreChangesNothing) {
    prefs_test::TempDir dir;
    PrefStore store;
    ASSERT_TRUE(store.open(dir.file("prefs.txt")));
    store.deleteAll();
    EXPECT_FALSE(store.hasUnsavedChanges());
}

}  // namespace
