// AdsManager, the ad-free period's dates: the moment that started the period is kept as
// six numbers, and every start of the app compares it with the clock.

#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/local_clock.h"
#include "game/ads/AdsManager.h"
#include "game/shell/PlayerState.h"

namespace game {

namespace {
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// A difference as the log shows it: [-]d.hh:mm:ss, the days left out when there are none.
std::string formatDifference(std::int64_t seconds) {
    const bool negative = seconds < 0;
    const std::int64_t s = std::llabs(seconds);
    const std::int64_t days = s / kSecondsPerDay;
    char text[64];
    if (days > 0)
        std::snprintf(text, sizeof text, "%s%lld.%02lld:%02lld:%02lld", negative ? "-" : "",
                      static_cast<long long>(days), static_cast<long long>(s / 3600 % 24),
                      static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    else
        std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", negative ? "-" : "",
                      static_cast<long long>(s / 3600), static_cast<long long>(s / 60 % 60),
                      static_cast<long long>(s % 60));
    return text;
}

engine::LocalDateTime storedStart() {
    return {PlayerState::get(keys::Year), PlayerState::get(keys::Month),
            PlayerState::get(keys::Day),  PlayerState::get(keys::Hour),
            PlayerState::get(keys::Min),  PlayerState::get(keys::Sec)};
}

// The period is over: the counter starts again and no moment is kept.
void clearPeriod() {
    AdsManager::isAdsRemovedByReward = false;
    PlayerState::set(keys::WatchAds, 0);
    for (const IntKey* key :
         {&keys::Year, &keys::Month, &keys::Day, &keys::Hour, &keys::Min, &keys::Sec})
        PlayerState::set(*key, 0);
}
}  // namespace

// One reading of the clock, so the six numbers always name a moment that was.
void AdsManager::SaveDate() {
    const engine::LocalDateTime now = engine::LocalClock::now();
    PlayerState::set(keys::Year, now.year);
    PlayerState::set(keys::Month, now.month);
    PlayerState::set(keys::Day, now.day);
    PlayerState::set(keys::Hour, now.hour);
    PlayerState::set(keys::Min, now.minute);
    PlayerState::set(keys::Sec, now.second);
}

// Ads stay off until a whole day has passed since the stored moment; a clock that now reads
// earlier than it keeps them off too.
void AdsManager::CompareDate() {
    const engine::LocalDateTime stored = storedStart();
    if (stored.year == 0) return;
    const engine::LocalDateTime now = engine::LocalClock::now();
    const std::optional<std::int64_t> from = engine::LocalClock::toSeconds(stored);
    const std::optional<std::int64_t> to = engine::LocalClock::toSeconds(now);
    if (!from || !to) {
        // A damaged record cannot say when the period began: it ends, as an old one would.
        engine::Log::warning("Stored ad-free date " + engine::LocalClock::format(stored) +
                             " is not a real date: ads are back on");
        clearPeriod();
        return;
    }
    const std::int64_t difference = *to - *from;
    engine::Log::info("prev date : " + engine::LocalClock::format(stored));
    engine::Log::info("current date : " + engine::LocalClock::format(now));
    engine::Log::info("Difference: " + formatDifference(difference));
    if (difference / kSecondsPerDay <= 0) {
        isAdsRemovedByReward = true;
        engine::Log::info("Keep Ads Off");
        return;
    }
    clearPeriod();
    engine::Log::info("Re-enable ADS");
}

}  // namespace game
