/*
 * Reads today's date from the system clock, and checks and counts calendar days with the chrono
 * calendar types.
 */
#include "sdk/widgets/local_date.h"

#include <chrono>
#include <ctime>

namespace sdk::widgets {

LocalDate LocalDate::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::optional<LocalDate> LocalDate::fromKey(std::int32_t yyyymmdd) {
    if (yyyymmdd <= 0) return std::nullopt;
    // 20240131 splits into 20240131 / 10000 = 2024, 202401 % 100 = 1 and 20240131 % 100 = 31.
    const LocalDate d{yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100};
    const std::chrono::year_month_day ymd{std::chrono::year{d.year},
                                          std::chrono::month{static_cast<unsigned>(d.month)},
                                          std::chrono::day{static_cast<unsigned>(d.day)}};
    if (!ymd.ok()) return std::nullopt;
    return d;
}

std::int32_t LocalDate::dayNumber() const {
    // Only the calendar date goes into the count, so a day of 23 or 25 hours still counts as one.
    const std::chrono::sys_days days{std::chrono::year{year} /
                                     std::chrono::month{static_cast<unsigned>(month)} /
                                     std::chrono::day{static_cast<unsigned>(day)}};
    return static_cast<std::int32_t>(days.time_since_epoch().count());
}

}  // namespace sdk::widgets
