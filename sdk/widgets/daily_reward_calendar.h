#pragma once
// DailyRewardCalendar: the daily-reward panel. Seven days of growing coin rewards, one claim
// per local calendar day, paid into the store key named by coinKey; the streak is kept in
// the store under the calendar's own keys (rules: daily_reward_streak.h). The panel refreshes
// whenever it is shown.
//
// Scene content: per day a claimed mark, a today mark and a reward label (index 0 is day 1),
// the claim button (bound to Claim) and a status line. Each list may be shorter or empty.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "sdk/widgets/daily_reward_streak.h"

namespace sdk::widgets {

class DailyRewardCalendar : public engine::Component {
  public:
    static constexpr const char* kClaimedDaysKey = "DailyRewardStreak";
    static constexpr const char* kLastClaimKey = "DailyRewardLastClaim";

    /// The integer store key the coins are paid into.
    std::string coinKey;
    /// Coins for day 1 … day 7.
    std::vector<std::int32_t> rewards{100, 200, 300, 400, 500, 750, 1000};
    /// Today as yyyymmdd in place of the system's local date (0: the system's).
    std::int32_t dateOverride = 0;

    std::vector<engine::Ref<engine::Entity>> claimedMarks;
    std::vector<engine::Ref<engine::Entity>> todayMarks;
    std::vector<engine::Ref<engine::Text>> rewardLabels;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Text> statusText;

    /// Pays today's reward once; does nothing when today was already claimed.
    void Claim();
    /// Reads the store and the date again and redraws the panel.
    void Refresh();

    /// Where the calendar stands today (clears the record first if the clock went back).
    StreakOutlook outlook();
    std::int32_t rewardOfDay(int day) const;
    LocalDate today() const;

    static void registerClass();

  protected:
    void onEnable() override { Refresh(); }

  private:
    void show(const StreakOutlook& now);
};

}  // namespace sdk::widgets
