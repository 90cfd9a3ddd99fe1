/*
 * Reads the streak record from the store and today's date, asks DailyRewardStreak where the
 * calendar stands, and draws the panel from the answer. Claim, Refresh and the computed fields all
 * go through outlook(), so none of them relies on what the panel showed last. Claim pays the
 * coins, stores the new record and then draws from a fresh outlook.
 */
#include "sdk/widgets/daily_reward_calendar.h"

#include <algorithm>
#include <limits>

#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/prefs/prefs.h"

namespace sdk::widgets {
namespace {

// A balance never wraps: one near the top of the 32-bit range stops at the top.
std::int32_t addCoins(std::int32_t balance, std::int32_t coins) {
    // Added in 64 bits, as overflow of a signed 32-bit sum is undefined: 2147483600 plus 100 stops
    // at 2147483647.
    const std::int64_t sum = std::int64_t{balance} + coins;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

using engine::Prefs;

StreakRecord storedRecord() {
    return {Prefs::getInt(DailyRewardCalendar::kClaimedDaysKey),
            Prefs::getInt(DailyRewardCalendar::kLastClaimKey)};
}

void store(const StreakRecord& record) {
    Prefs::setInt(DailyRewardCalendar::kClaimedDaysKey, record.claimedDays);
    Prefs::setInt(DailyRewardCalendar::kLastClaimKey, record.lastClaim);
}

template <class List>
auto* at(const List& list, int i) {
    // A list too short for the day gives null, which show() treats like an unset reference and
    // skips.
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].get()
                                                       : nullptr;
}

}  // namespace

LocalDate DailyRewardCalendar::today() const {
    if (dateOverride != 0) {
        if (auto d = LocalDate::fromKey(dateOverride)) return *d;
        engine::Log::warning(
            engine::cat("Daily reward: ", dateOverride, " is no date; using today's date"));
    }
    return LocalDate::today();
}

std::int32_t DailyRewardCalendar::rewardOfDay(int day) const {
    // Days count from 1, so day 1 reads index 0. A day past the end of the list is worth 0 coins.
    return day >= 1 && day <= static_cast<int>(rewards.size())
               ? rewards[static_cast<std::size_t>(day - 1)]
               : 0;
}

StreakOutlook DailyRewardCalendar::outlook() {
    const StreakRecord stored = storedRecord();
    StreakOutlook now = DailyRewardStreak::outlook(stored, today());
    if (now.clockWentBack) {
        engine::Log::warning(engine::cat("Daily reward: the date is before the last claim (",
                                         stored.lastClaim, "); the calendar starts again"));
        // Replaced by an empty record, so the next read no longer compares with the later date.
        // Reading the computed day or claimable can therefore write to the store as well.
        store({});
    }
    return now;
}

void DailyRewardCalendar::Claim() {
    const StreakOutlook now = outlook();
    // Worked out from the store at each call, so a second press on the same day ends here and pays
    // nothing.
    if (!now.claimable) {
        show(now);
        return;
    }
    const std::int32_t coins = rewardOfDay(now.day);
    if (coinKey.empty())
        engine::Log::warning("Daily reward: no coin key is set; the reward is not paid");
    else
        Prefs::setInt(coinKey, addCoins(Prefs::getInt(coinKey), coins));
    // Must come before the closing show(), whose outlook() reads the record back to draw the day
    // as claimed.
    store(DailyRewardStreak::afterClaim(now, today()));
    engine::Log::info(engine::cat("Daily reward: day ", now.day, " claimed, ", coins, " coins"));
    show(outlook());
}

void DailyRewardCalendar::Refresh() {
    show(outlook());
}

void DailyRewardCalendar::show(const StreakOutlook& now) {
    for (int i = 0; i < DailyRewardStreak::kDays; ++i) {
        const int day = i + 1;
        // With day 3 claimable, days 1 and 2 are marked; when day 3 is current but already
        // claimed, it is marked too.
        const bool claimed = day < now.day || (day == now.day && !now.claimable);
        if (auto* mark = at(claimedMarks, i)) mark->setActive(claimed);
        if (auto* mark = at(todayMarks, i)) mark->setActive(day == now.day);
        if (auto* label = at(rewardLabels, i)) label->text = engine::cat("+", rewardOfDay(day));
    }
    if (auto* button = claimButton.get()) button->interactable = now.claimable;
    if (auto* status = statusText.get()) {
        // Wraps after the last of the seven days: 3 leads to 4, and 7 leads to 7 % 7 + 1 = 1.
        const int next = now.day % DailyRewardStreak::kDays + 1;
        status->text = now.claimable ? engine::cat("Day ", now.day, ": ", rewardOfDay(now.day),
                                                   " coins are waiting")
                                     : engine::cat("Come back tomorrow for day ", next);
    }
}

void DailyRewardCalendar::registerClass() {
    using C = DailyRewardCalendar;
    engine::registerClass<C>("DailyRewardCalendar")
        .field("coinKey", &C::coinKey)
        .field("dateOverride", &C::dateOverride)
        .field("claimedMarks", &C::claimedMarks)
        .field("todayMarks", &C::todayMarks)
        .field("rewardLabels", &C::rewardLabels)
        .field("claimButton", &C::claimButton)
        .field("statusText", &C::statusText)
        .computed("day", engine::FieldKind::Int,
                  [](C& c) { return engine::FieldValue(static_cast<long long>(c.outlook().day)); })
        .computed("claimable", engine::FieldKind::Bool,
                  [](C& c) { return engine::FieldValue(c.outlook().claimable); })
        .op("Claim", &C::Claim)
        .op("Refresh", &C::Refresh);
}

}  // namespace sdk::widgets
