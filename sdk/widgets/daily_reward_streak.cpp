/*
 * Works out from a stored claim record and today's date which reward day is open, and turns a
 * claim into the next record to store.
 */
#include "sdk/widgets/daily_reward_streak.h"

namespace sdk::widgets {
namespace {

bool isRunLength(std::int32_t days) {
    return days >= 1 && days <= DailyRewardStreak::kDays;
}

}  // namespace

StreakOutlook DailyRewardStreak::outlook(const StreakRecord& stored, const LocalDate& today) {
    const auto last = LocalDate::fromKey(stored.lastClaim);
    if (!last || !isRunLength(stored.claimedDays)) return {};  // never claimed (or unreadable)
    const std::int32_t daysSince = today.dayNumber() - last->dayNumber();
    if (daysSince < 0) return {1, true, true};
    if (daysSince == 0) return {stored.claimedDays, false, false};
    // The modulo comes before the + 1, so day 3 gives 4 and day 7 gives 7 % 7 + 1 = 1.
    if (daysSince == 1) return {stored.claimedDays % kDays + 1, true, false};
    return {};  // a day was missed: day 1 again
}

StreakRecord DailyRewardStreak::afterClaim(const StreakOutlook& outlook, const LocalDate& today) {
    return {outlook.day, today.key()};
}

}  // namespace sdk::widgets
