// The daily-reward calendar: its streak rules and the widget that pays the coins.

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "sdk/widgets/daily_reward_calendar.h"
#include "sdk/widgets/daily_reward_streak.h"

namespace menutest {
namespace {

using sdk::widgets::DailyRewardCalendar;
using sdk::widgets::DailyRewardStreak;
using sdk::widgets::LocalDate;
using sdk::widgets::StreakRecord;

// Turns a key such as 20240310 into a date. The result is dereferenced without a check, so pass
// only dates that exist.
LocalDate date(int yyyymmdd) {
    return *LocalDate::fromKey(yyyymmdd);
}

TEST(DailyRewardStreakRules, OneClaimPerDayAndTheStreakRestartsWhenADayIsMissed) {
    // The stored record holds the days claimed so far and then the key of the last claim; the
    // other fields are today's key and the expected outcome.
    struct Case {
        StreakRecord stored;
        int today;
        int day;
        bool claimable;
        bool clockWentBack;
    };
    // The day is the stored count plus one only if the last claim was yesterday: 3 claimed on 31
    // December gives day 4 on 1 January. Day 7 wraps to day 1, as the calendar has seven days, and
    // a stored count of 9 is out of range. A gap, a bad record or a clock set back also gives day
    // 1, but only the last of these raises the flag.
    const Case cases[] = {
        {{0, 0}, 20240310, 1, true, false},          // never claimed
        {{1, 20240310}, 20240310, 1, false, false},  // claimed today
        {{1, 20240310}, 20240311, 2, true, false},   // the next day
        {{6, 20240228}, 20240229, 7, true, false},   // into a leap day
        {{7, 20240229}, 20240301, 1, true, false},   // after day 7, day 1 again
        {{3, 20231231}, 20240101, 4, true, false},   // across the new year
        {{3, 20240310}, 20240312, 1, true, false},   // a day missed
        {{3, 20240310}, 20240309, 1, true, true},    // the clock went back
        {{9, 20240310}, 20240311, 1, true, false},   // an unreadable record starts afresh
        {{2, 20241340}, 20240311, 1, true, false},   // not a date
    };
    for (const Case& c : cases) {
        const auto now = DailyRewardStreak::outlook(c.stored, date(c.today));
        EXPECT_EQ(now.day, c.day) << c.stored.lastClaim << " -> " << c.today;
        EXPECT_EQ(now.claimable, c.claimable) << c.stored.lastClaim << " -> " << c.today;
        EXPECT_EQ(now.clockWentBack, c.clockWentBack) << c.stored.lastClaim << " -> " << c.today;
    }
}

TEST(LocalDateKeys, OnlyRealDatesRead) {
    EXPECT_TRUE(LocalDate::fromKey(20240229));
    // 2023 is not a leap year, so its 29 February is refused.
    EXPECT_FALSE(LocalDate::fromKey(20230229));
    // The key of a record that was never claimed is not a date either.
    EXPECT_FALSE(LocalDate::fromKey(0));
    // Day numbers count real days: 28 February to 1 March 2024 is 2, with the leap day between
    // them. Subtracting the keys would give 73, so keys must not be used to measure a gap.
    EXPECT_EQ(date(20240301).dayNumber() - date(20240228).dayNumber(), 2);
    EXPECT_EQ(LocalDate::fromKey(LocalDate::today().key())->key(), LocalDate::today().key());
}

class DailyRewardWidget : public ::testing::Test {
  public:
    engine::PrefStore store;
    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>();
    engine::Engine engine{{clock, 0.02f}};
    engine::LogCapture log;
    DailyRewardCalendar* calendar = nullptr;

    void SetUp() override {
        // The prefs are redirected before the scene loads, so the widget reads and writes this
        // fixture's own store and each test starts with an empty one.
        engine::Prefs::use(&store);
        engine.setBuildList({{0, "Calendar", [this](engine::Scene& s) { build(s); }}});
        engine.loadSceneNow("Calendar");
    }
    // The store is a member of the fixture, so the global pointer to it is cleared before it is
    // destroyed.
    void TearDown() override { engine::Prefs::use(nullptr); }

    void build(engine::Scene& scene) {
        engine::Entity& panel = scene.createEntity("Panel");
        // The panel stays inactive while its fields are filled in. A test can then write the prefs
        // it needs and call open(), which makes the widget read them.
        panel.setActive(false);
        auto& c = panel.addComponent<DailyRewardCalendar>();
        c.coinKey = "Winscore";
        // Stands in for the device's date, so the results do not depend on the day the tests are
        // run.
        c.dateOverride = 20240310;
        // One mark of each kind and one label per day, so day n is at index n - 1.
        for (int i = 0; i < 7; ++i) {
            c.claimedMarks.emplace_back(scene.createEntity("Claimed", &panel));
            c.todayMarks.emplace_back(scene.createEntity("Today", &panel));
            engine::Entity& label = scene.createEntity("Reward", &panel);
            c.rewardLabels.emplace_back(label.addComponent<engine::Text>());
        }
        c.claimButton = engine::Ref<engine::Button>(
            scene.createEntity("Claim", &panel).addComponent<engine::Button>());
        c.statusText = engine::Ref<engine::Text>(
            scene.createEntity("Status", &panel).addComponent<engine::Text>());
        calendar = &c;
    }
    void open() { calendar->entity().setActive(true); }
    int claimedShown() const {
        int n = 0;
        // Looks at each mark's own flag and not at its parents, so the count does not depend on
        // whether the panel is open.
        for (auto& m : calendar->claimedMarks) n += m->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(DailyRewardWidget, SevenDaysOfGrowingRewardsPaidOncePerDay) {
    open();
    EXPECT_EQ(calendar->rewardLabels[0]->text, "+100");
    EXPECT_EQ(calendar->rewardLabels[6]->text, "+1000");
    EXPECT_TRUE(calendar->claimButton->interactable);
    std::int32_t previous = 0;
    for (int day = 1; day <= 7; ++day) {
        // The days run from 10 to 16 March, so adding to the key stays within one month and always
        // gives a real date.
        calendar->dateOverride = 20240310 + day - 1;
        // The panel is already open, so the new date has to be taken up by an explicit refresh
        // before the claim.
        calendar->Refresh();
        ASSERT_TRUE(calendar->claimButton->interactable) << "day " << day;
        EXPECT_TRUE(calendar->todayMarks[static_cast<std::size_t>(day - 1)]->activeSelf());
        // The payment is measured as the change in the balance, which starts at 0 because the key
        // is not in the store yet.
        const std::int32_t before = engine::Prefs::getInt("Winscore");
        calendar->Claim();
        const std::int32_t paid = engine::Prefs::getInt("Winscore") - before;
        EXPECT_GT(paid, previous) << "day " << day << " pays more than the day before";
        previous = paid;
        calendar->Claim();  // a second claim the same day pays nothing
        EXPECT_EQ(engine::Prefs::getInt("Winscore") - before, paid);
        EXPECT_FALSE(calendar->claimButton->interactable);
        // The marks show the streak up to and including today, so after day 7 all seven are lit.
        EXPECT_EQ(claimedShown(), day);
    }
    // The rewards add up to 3250; with the repeated claims above, any double payment would show
    // here too.
    EXPECT_EQ(engine::Prefs::getInt("Winscore"), 100 + 200 + 300 + 400 + 500 + 750 + 1000);
    EXPECT_EQ(engine::Prefs::getInt(DailyRewardCalendar::kClaimedDaysKey), 7);
    EXPECT_EQ(engine::Prefs::getInt(DailyRewardCalendar::kLastClaimKey), 20240316);
}

TEST_F(DailyRewardWidget, ABalanceAtTheTopOfTheRangeStaysThere) {
    // Only 10 below the largest value, so adding the 100 of day 1 would overflow a 32-bit integer.
    // The balance has to stop at the limit instead.
    engine::Prefs::setInt("Winscore", std::numeric_limits<std::int32_t>::max() - 10);
    open();
    calendar->Claim();
    EXPECT_EQ(engine::Prefs::getInt("Winscore"), std::numeric_limits<std::int32_t>::max());
    // The claim still counts as day 1, although only 10 of the 100 coins fit.
    EXPECT_EQ(engine::Prefs::getInt(DailyRewardCalendar::kClaimedDaysKey), 1);
}

TEST_F(DailyRewardWidget, TheStreakIsKeptInTheStoreAcrossRuns) {
    // Three days claimed, the last on 9 March, the day before the fixture's date. The streak goes
    // on with day 4, which pays 400.
    engine::Prefs::setInt(DailyRewardCalendar::kClaimedDaysKey, 3);
    engine::Prefs::setInt(DailyRewardCalendar::kLastClaimKey, 20240309);
    engine::Prefs::setInt("Winscore", 50);
    open();
    EXPECT_EQ(claimedShown(), 3);
    calendar->Claim();
    EXPECT_EQ(engine::Prefs::getInt("Winscore"), 50 + 400);
    EXPECT_EQ(engine::Prefs::getInt(DailyRewardCalendar::kClaimedDaysKey), 4);
}

TEST_F(DailyRewardWidget, AClockThatWentBackClearsTheStreak) {
    engine::Prefs::setInt(DailyRewardCalendar::kClaimedDaysKey, 5);
    // The last claim lies ten days after the fixture's date of 10 March, which can only mean that
    // the clock was set back.
    engine::Prefs::setInt(DailyRewardCalendar::kLastClaimKey, 20240320);
    open();
    EXPECT_TRUE(log.contains("the calendar starts again"));
    // The default of -1 tells a stored 0 from a missing key, so this shows that opening the panel
    // wrote the cleared record, before any claim.
    EXPECT_EQ(engine::Prefs::getInt(DailyRewardCalendar::kClaimedDaysKey, -1), 0);
    EXPECT_EQ(engine::Prefs::getInt(DailyRewardCalendar::kLastClaimKey, -1), 0);
    EXPECT_EQ(claimedShown(), 0);
    calendar->Claim();
    EXPECT_EQ(engine::Prefs::getInt("Winscore"), 100) << "day 1 again";
    // The claim replaces the cleared date with today's, so the streak can go on from the new
    // clock.
    EXPECT_EQ(engine::Prefs::getInt(DailyRewardCalendar::kLastClaimKey), 20240310);
}

}  // namespace
}  // namespace menutest
