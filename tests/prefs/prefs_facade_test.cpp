// The Prefs facade: forwards to the store in use, and to a stand-in when there is none.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "pref_test_support.h"

namespace {

using engine::Prefs;
using engine::PrefStore;
using engine::PrefType;

class PrefsFacade : public testing::Test {
  protected:
    void TearDown() override {
        Prefs::use(nullptr);
        Prefs::deleteAll();  // leave the stand-in as empty as it started
    }
};

TEST_F(PrefsFacade, ForwardsEveryCallToTheStoreInUse) {
    PrefStore store;
    Prefs::use(&store);
    EXPECT_EQ(&Prefs::store(), &store);
    Prefs::setInt("coins", 5);
    Prefs::setFloat("volume", 0.25f);
    Prefs::setString("car", "van");
    EXPECT_EQ(store.getInt("coins"), 5);
    EXPECT_EQ(store.getFloat("volume"), 0.25f);
    EXPECT_EQ(store.getString("car"), "van");

    store.setInt("level", 3);
    EXPECT_EQ(Prefs::getInt("level"), 3);
    EXPECT_EQ(Prefs::getFloat("volume", 1.f), 0.25f);
    EXPECT_EQ(Prefs::getString("car", "none"), "van");
    EXPECT_EQ(Prefs::getInt("absent", -2), -2);
    EXPECT_TRUE(Prefs::hasKey("level"));
    EXPECT_EQ(Prefs::typeOf("car"), PrefType::String);
    EXPECT_EQ(Prefs::keys(), (std::vector<std::string>{"car", "coins", "level", "volume"}));
    Prefs::deleteKey("car");
    EXPECT_FALSE(store.hasKey("car"));
    Prefs::deleteAll();
    EXPECT_TRUE(store.keys().empty());
}

TEST_F(PrefsFacade, SaveAndFlushReachTheStoresFile) {
    prefs_test::TempDir dir;
    std::string path = dir.file("prefs.txt");
    PrefStore store;
    ASSERT_TRUE(store.open(path));
    Prefs::use(&store);
    Prefs::setInt("coins", 8);
    // Saves through the facade only; the reader opens the file while the store is still alive, so
    // its destructor cannot have done the work.
    Prefs::save();
    EXPECT_TRUE(Prefs::flush());
    PrefStore reader;
    ASSERT_TRUE(reader.open(path));
    EXPECT_EQ(reader.getInt("coins"), 8);
}

TEST_F(PrefsFacade, WithoutAStoreAnInMemoryStandInIsUsed) {
    Prefs::use(nullptr);
    Prefs::setInt("coins", 2);
    EXPECT_EQ(Prefs::getInt("coins"), 2);
    // An empty path means no file, which is why save does nothing and flush reports success.
    EXPECT_TRUE(Prefs::store().filePath().empty());
    Prefs::save();
    EXPECT_TRUE(Prefs::flush());
}

TEST_F(PrefsFacade, StandInAndStoreKeepSeparateValues) {
    Prefs::use(nullptr);
    Prefs::setInt("coins", 1);
    PrefStore store;
    Prefs::use(&store);
    EXPECT_FALSE(Prefs::hasKey("coins"));
    Prefs::setInt("coins", 2);
    Prefs::use(nullptr);
    EXPECT_EQ(Prefs::getInt("coins"), 1);
}

}  // namespace
