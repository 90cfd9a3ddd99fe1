// The ad-free period's dates: SaveDate keeps one reading of the local clock, and the check at
// every start keeps ads off for a whole day after it, whatever the clock does meanwhile.

#include "ads_fixture.h"
#include "engine/core/log.h"
#include "engine/platform/local_clock.h"

using namespace adstest;
using engine::LocalClock;
using engine::LocalDateTime;

namespace {

// Each test starts with an empty preference store and leaves the clock without a tick or a set
// time, so neither a stored period nor a fixed moment reaches the next test.
class AdFreeTest : public AdsTest {
  protected:
    engine::LogCapture log;
    void SetUp() override {
        AdsTest::SetUp();
        engine::Prefs::deleteAll();
    }
    void TearDown() override {
        LocalClock::setTickPerReading(0);
        LocalClock::set(std::nullopt);
        AdsTest::TearDown();
    }
    static LocalDateTime storedDate() {
        return {engine::Prefs::getInt("Year"), engine::Prefs::getInt("Month"),
                engine::Prefs::getInt("Day"),  engine::Prefs::getInt("Hour"),
                engine::Prefs::getInt("Min"),  engine::Prefs::getInt("Sec")};
    }
    // Writes the state of a running period. WatchAds stays at 4 while the period holds and reads 0
    // once the start check has ended it.
    static void storePeriodStart(const LocalDateTime& t) {
        engine::Prefs::setInt("WatchAds", 4);
        engine::Prefs::setInt("Year", t.year);
        engine::Prefs::setInt("Month", t.month);
        engine::Prefs::setInt("Day", t.day);
        engine::Prefs::setInt("Hour", t.hour);
        engine::Prefs::setInt("Min", t.minute);
        engine::Prefs::setInt("Sec", t.second);
    }
};

TEST(LocalClockTest, ReadsWritesAndRefusesMomentsThatNeverWere) {
    const auto t = LocalClock::parse("2026-12-31 23:59:59");
    ASSERT_TRUE(t);
    EXPECT_EQ(LocalClock::format(*t), "2026-12-31 23:59:59");
    // One second more has to carry through minute, hour, day, month and year at once.
    EXPECT_EQ(LocalClock::fromSeconds(*LocalClock::toSeconds(*t) + 1),
              (LocalDateTime{2027, 1, 1, 0, 0, 0}));
    // Each string breaks one rule: a day February lacks, month 13, hour 24, minute 60, no time at
    // all, and a character left over at the end.
    for (const char* bad : {"2026-02-30 10:00:00", "2026-13-01 10:00:00", "2026-01-01 24:00:00",
                            "2026-01-01 10:60:00", "2026-01-01", "2026-01-01 10:00:00x"})
        EXPECT_FALSE(LocalClock::parse(bad)) << bad;
    LocalClock::set(*t);
    // From 23:59:59, two seconds lead to 00:00:01 of the new year.
    LocalClock::advance(2);
    EXPECT_EQ(LocalClock::now(), (LocalDateTime{2027, 1, 1, 0, 0, 1}));
    LocalClock::set(std::nullopt);
    EXPECT_FALSE(LocalClock::isSet());
}

// The six numbers come from one reading: with a clock that moves on a second at every
// reading, across a year's last second, they still name the moment it was (a reading per
// number would store 2026-12-31 with the hour, minute and second of 2027-01-01 00:00:0x).
TEST_F(AdFreeTest, SaveDateStoresOneReadingOfTheClock) {
    AdsManager& m = start();
    LocalClock::set(LocalDateTime{2026, 12, 31, 23, 59, 59});
    LocalClock::setTickPerReading(1);
    m.SaveDate();
    LocalClock::setTickPerReading(0);
    EXPECT_EQ(storedDate(), (LocalDateTime{2026, 12, 31, 23, 59, 59}));
    // A reading returns the current moment and then moves the clock on. One reading therefore
    // stores 23:59:59 and leaves 00:00:00; a second one would have left 00:00:01.
    EXPECT_EQ(LocalClock::now(), (LocalDateTime{2027, 1, 1, 0, 0, 0})) << "read exactly once";
}

TEST_F(AdFreeTest, TheStartCheckKeepsAdsOffForAWholeDayAndThenEndsThePeriod) {
    struct Case {
        const char* now;
        bool adsOff;
        const char* logLine;
    };
    const LocalDateTime started{2026, 3, 10, 18, 30, 0};
    // The limit is exactly 24 hours: one minute less keeps ads off, the full day ends the period.
    // A difference of zero or a negative one, as after the clock was set back nine days, counts as
    // not yet over.
    for (const Case& c : {Case{"2026-03-11 18:29:00", true, "Keep Ads Off"},    // 23 h 59 min
                          Case{"2026-03-11 18:30:00", false, "Re-enable ADS"},  // 24 h
                          Case{"2026-03-25 08:00:00", false, "Re-enable ADS"},
                          Case{"2026-03-10 18:30:00", true, "Keep Ads Off"},
                          Case{"2026-03-01 09:00:00", true, "Keep Ads Off"}}) {  // set back
        SCOPED_TRACE(c.now);
        // The period and the clock must both be in place before start(), because the check runs
        // during it.
        storePeriodStart(started);
        LocalClock::set(*LocalClock::parse(c.now));
        start();
        EXPECT_EQ(AdsManager::isAdsRemovedByReward, c.adsOff);
        EXPECT_TRUE(log.contains(c.logLine));
        EXPECT_TRUE(log.contains("prev date : 2026-03-10 18:30:00"));
        EXPECT_TRUE(log.contains(std::string("current date : ") + c.now));
        // An ended period is cleared from the store, so its numbers read 0 afterwards; a running
        // one is left as it was.
        EXPECT_EQ(engine::Prefs::getInt("WatchAds"), c.adsOff ? 4 : 0);
        EXPECT_EQ(storedDate().year, c.adsOff ? 2026 : 0);
        log.clear();
        restart();
        engine::Prefs::deleteAll();
    }
}

TEST_F(AdFreeTest, NoStoredPeriodOrADamagedOneLeavesAdsOn) {
    start();
    EXPECT_FALSE(AdsManager::isAdsRemovedByReward);
    EXPECT_FALSE(log.contains("prev date"));
    restart();

    storePeriodStart({2026, 2, 31, 10, 0, 0});  // no such day
    start();
    EXPECT_FALSE(AdsManager::isAdsRemovedByReward);
    EXPECT_TRUE(log.contains("is not a real date: ads are back on"));
    // A date that cannot exist ends the period and is cleared like an expired one, so the next
    // start finds nothing stored.
    EXPECT_EQ(engine::Prefs::getInt("Year"), 0);
    EXPECT_EQ(engine::Prefs::getInt("WatchAds"), 0);
}

TEST_F(AdFreeTest, TheDifferenceIsLoggedInDaysHoursMinutesAndSeconds) {
    storePeriodStart({2026, 3, 10, 18, 30, 0});
    // From 18:30:00 on the 10th to 19:31:05 on the 12th is 2 days, 1 hour, 1 minute and 5 seconds.
    // The day count stands before a dot.
    LocalClock::set(LocalDateTime{2026, 3, 12, 19, 31, 5});
    start();
    EXPECT_TRUE(log.contains("Difference: 2.01:01:05"));
    restart();
    storePeriodStart({2026, 3, 10, 18, 30, 0});
    // 16:29 is 2 hours and 1 minute before the stored 18:30. The sign leads, and a difference of
    // less than a day has no day part.
    LocalClock::set(LocalDateTime{2026, 3, 10, 16, 29, 0});
    start();
    EXPECT_TRUE(log.contains("Difference: -02:01:00"));
}

}  // namespace
