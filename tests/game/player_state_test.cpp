/*
 * Checks the rules and tables behind saved progress and remote flags, without starting an engine.
 * Tests that read or write saved values use a fixture that points the global prefs at a store of
 * their own, so PlayerState starts with every key absent. The others only read static tables and
 * pure functions: the game modes, the conversion into 16-bit fields and the flag table with its
 * defaults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <variant>

#include "engine/prefs/prefs.h"
#include "game/services/FirebaseManager.h"
#include "game/services/RemoteFlags.h"
#include "game/shell/GameModes.h"
#include "game/shell/PlayerState.h"

using namespace game;

namespace {

class PlayerStateTest : public ::testing::Test {
  protected:
    // The store is a member, so each test gets a new one. TearDown unhooks it from the global
    // prefs before it is destroyed, which keeps them from pointing at freed memory.
    engine::PrefStore store;
    void SetUp() override { engine::Prefs::use(&store); }
    void TearDown() override { engine::Prefs::use(nullptr); }
};

TEST_F(PlayerStateTest, LevelUnlockRaisesOnlyWhenTheNewestLevelIsWonBelowTheLimit) {
    struct Case {
        const char* mode;
        int stored, won, expected;
    };
    // Each row gives the stored level, the won level and the expected result. 59 rises to 60, the
    // last level, and 60 stays. Stored 9 with 5 won is a replay. A stored 61 is above the limit
    // and is kept, not pulled down to 60. Winning 4 with only 3 unlocked changes nothing, because
    // the won level must equal the stored one.
    const Case cases[] = {
        {"Modern", 1, 1, 2},        {"Modern", 59, 59, 60},  {"Modern", 60, 60, 60},
        {"City", 9, 5, 9},          {"City", 61, 61, 61},    {"multiLevel", 9, 9, 10},
        {"multiLevel", 10, 10, 10}, {"multiLevel", 3, 4, 3},
    };
    for (const Case& c : cases) {
        const GameMode* mode = findGameMode(c.mode);
        ASSERT_NE(mode, nullptr) << c.mode;
        // The level count and the key both come from the mode's own row, so the limit is 60 for
        // Modern and City but 10 for multiLevel.
        const IntKey& key = *mode->unlockKey;
        PlayerState::set(key, c.stored);
        const bool changed = unlockAfterWin(key, c.won, mode->levelCount);
        EXPECT_EQ(PlayerState::get(key), c.expected)
            << c.mode << " stored " << c.stored << " won " << c.won;
        // The return value says whether the stored level was raised, so it must be false for a
        // replay and at the limit.
        EXPECT_EQ(changed, c.expected != c.stored);
    }
}

TEST(GameModesTable, NamesTheSceneLevelCountAndUnlockKeyOfEachMode) {
    // The size is asserted first, so a mode added to the table has to be added here as well.
    ASSERT_EQ(gameModes().size(), 3u);
    const GameMode* city = findGameMode("City");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->sceneName, "GameplayCity");
    EXPECT_EQ(city->sceneIndex, 3);
    EXPECT_EQ(city->levelCount, 60);
    EXPECT_EQ(city->unlockKey->name, "unlockCitylevels");
    EXPECT_EQ(findGameMode("multiLevel")->sceneIndex, 4);
    EXPECT_EQ(findGameMode("Modern")->sceneName, "Gameplay");
    EXPECT_EQ(findGameMode(""), nullptr) << "no mode stored yet";
    EXPECT_EQ(findGameMode("modern"), nullptr) << "names are case-sensitive";
}

TEST_F(PlayerStateTest, KeysReadTheirAbsentValuesAndKeepTheirTypes) {
    // Nothing has been stored yet, so these reads return the value each key declares for when it
    // is absent.
    EXPECT_EQ(PlayerState::get(keys::Winscore), 0);
    EXPECT_FLOAT_EQ(PlayerState::get(keys::SteeringSize), 1.5f);
    EXPECT_EQ(PlayerState::get(keys::ControlsSide), "Right");
    EXPECT_EQ(PlayerState::get(keys::controlers), "") << "the menu's marker reads it empty";
    // The absent value passed in the call wins over the one in the key, so the same missing entry
    // can read differently in the menu and in a level.
    EXPECT_EQ(PlayerState::get(keys::controlers, keys::kLevelControlsWhenAbsent), "steering");
    PlayerState::set(keys::SteeringSize, 2.f);
    EXPECT_EQ(engine::Prefs::typeOf("SteeringSize"), engine::PrefType::Float);
    // These names are the keys of saved data, so changing one would lose what players have stored.
    // The number goes last in the first two but in the middle of "car4tattoo".
    EXPECT_EQ(keys::carNO(13).name, "carNO13");
    EXPECT_EQ(keys::totalVideosToUnlockCar(2).name, "totalVideosToUnlockCar2");
    EXPECT_EQ(keys::carTattoo(4).name, "car4tattoo");
    // The number of views does not rise with the car number: car 12 needs 9 and car 14 only 4.
    EXPECT_EQ(rewardedViewsToUnlock(12), 9);
    EXPECT_EQ(rewardedViewsToUnlock(14), 4);
    EXPECT_EQ(rewardedViewsToUnlock(1), 0) << "car 1 is owned from the start";
}

TEST(RemoteFlagsTable, NumbersTruncateAndSaturateIntoSixteenBits) {
    struct Case {
        double in;
        std::int16_t out;
    };
    // Fractions are cut toward zero, so -2.9 gives -2 and not -3. The range has to be checked
    // before the conversion, because casting a double that does not fit into a 16-bit integer is
    // undefined in C++. NaN compares false with both bounds, so it needs its own result, 0.
    const Case cases[] = {{2.9, 2},
                          {-2.9, -2},
                          {1e9, 32767},
                          {-1e9, -32768},
                          {32767.9, 32767},
                          {std::numeric_limits<double>::infinity(), 32767},
                          {-std::numeric_limits<double>::infinity(), -32768},
                          {std::nan(""), 0}};
    for (const Case& c : cases) EXPECT_EQ(toInt16Field(c.in), c.out) << c.in;
    const auto& table = FirebaseManager::flagTable();
    EXPECT_EQ(table.size(), 33u);
    // The first, last and eighth rows are pinned, so inserting or moving a row shows up here even
    // when the count still matches.
    EXPECT_STREQ(table.front().key, "MainMenuAdFrequency");
    EXPECT_STREQ(table.back().key, "SplashBanner");
    EXPECT_EQ(table[7].kind(), RemoteKind::Text) << "crossPromoImage";
}

// Each remote key is declared once, with its field (its type) and its built-in default,
// which has the key's own type.
TEST(RemoteFlagTable, EachKeyOnceWithItsTypeAndADefaultOfThatType) {
    // Keys and field names are tracked apart because they can differ: two keys writing to one
    // field would pass a check on keys alone.
    std::set<std::string> keys, fields;
    std::vector<std::string> withDefaults;
    for (const auto& row : FirebaseManager::flagTable()) {
        // insert reports false in second when the value was already in the set, which marks a
        // duplicate.
        EXPECT_TRUE(keys.insert(row.key).second) << row.key << " is declared twice";
        EXPECT_TRUE(fields.insert(row.fieldName).second) << row.fieldName;
        if (std::holds_alternative<std::monostate>(row.builtIn)) continue;
        withDefaults.push_back(row.key);
        // The default's variant has one extra alternative in front, monostate for no default, so
        // its index runs one ahead of the field's. This holds only while both variants list their
        // types in the same order.
        EXPECT_EQ(row.builtIn.index() - 1, row.field.index())
            << row.key << ": default of another type";
    }
    // Sorting makes the check independent of the table's order. Capitals sort before small
    // letters, which is why "LoadingScreen" comes before "admobAds".
    std::sort(withDefaults.begin(), withDefaults.end());
    EXPECT_EQ(withDefaults, (std::vector<std::string>{
                                "AdsPriority", "LoadingScreen", "admobAds", "crossPromoImage",
                                "crossPromoImageLink", "fbAds", "gamePlaySmallBanner",
                                "gameplaydancescreen", "mainMenuAds", "orvexAds"}));
}

}  // namespace
