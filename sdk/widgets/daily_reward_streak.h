#pragma once
// DailyRewardStreak: the rules of the seven-day reward calendar, apart from any screen.
//
// One claim per local calendar day. Claiming on the day after the last claim moves on to
// the next day of the seven (after day 7 the calendar starts again at day 1); missing a day
// starts again at day 1. A date before the last claim means the clock went back: the stored
// streak is cleared and the calendar starts again at day 1, claimable at once.

#include <cstdint>

#include "sdk/widgets/local_date.h"

namespace sdk::widgets {

/// What the store holds: days claimed in the current run (0..7) and the last claim's date
/// as yyyymmdd (0: never claimed).
struct StreakRecord {
    std::int32_t claimedDays = 0;
    std::int32_t lastClaim = 0;
};

struct StreakOutlook {
    int day = 1;                 // the day to claim, or the day claimed today (1..7)
    bool claimable = true;       // today's claim is still open
    bool clockWentBack = false;  // the record is from a later date: clear it
};

class DailyRewardStreak {
  public:
    static constexpr int kDays = 7;

    /// Where the calendar stands today, given the stored record.
    static StreakOutlook outlook(const StreakRecord& stored, const LocalDate& today);
    /// The record after claiming today (only valid when the outlook is claimable).
    static StreakRecord afterClaim(const StreakOutlook& outlook, const LocalDate& today);
};

}  // namespace sdk::widgets
