/*
 * Reads local time either from the system or from a stored moment that replaces it while set.
 * Arithmetic on dates goes through epoch seconds: toSeconds, add, fromSeconds, so month ends and
 * daylight-saving changes are left to the C library. The stored moment and the tick are plain
 * statics without a lock, so calls have to stay on one thread.
 */
#include "engine/platform/local_clock.h"

#include <cstdio>
#include <ctime>

namespace engine {

namespace {
std::optional<LocalDateTime>& setTime() {
    static std::optional<LocalDateTime> t;
    return t;
}

std::int64_t& tickPerReading() {
    static std::int64_t seconds = 0;
    return seconds;
}

LocalDateTime fromTm(const std::tm& tm) {
    // std::tm counts years from 1900 and months from 0: tm_year 126 and tm_mon 11 give 2026 and
    // 12.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}
}  // namespace

LocalDateTime LocalClock::now() {
    if (setTime()) {
        // Copied before the tick is applied, so a reading shows the time before its own step. Set
        // to 10:00:00 with a tick of 5, the first call returns 10:00:00 and the next 10:00:05. A
        // stored time that names no real moment does not tick.
        const LocalDateTime reading = *setTime();
        if (tickPerReading() != 0)
            if (const auto at = toSeconds(reading)) setTime() = fromSeconds(*at + tickPerReading());
        return reading;
    }
    return fromSeconds(static_cast<std::int64_t>(std::time(nullptr)));
}

void LocalClock::set(std::optional<LocalDateTime> t) {
    setTime() = t;
}

void LocalClock::advance(std::int64_t seconds) {
    const std::optional<std::int64_t> from = toSeconds(now());
    // Storing the result leaves the clock set, even if it followed the system before. It also
    // overwrites the tick made by the reading above: 10:00:00 advanced by 60 is 10:01:00 whatever
    // the tick.
    if (from) setTime() = fromSeconds(*from + seconds);
}

void LocalClock::setTickPerReading(std::int64_t seconds) {
    tickPerReading() = seconds;
}

bool LocalClock::isSet() {
    return setTime().has_value();
}

std::optional<std::int64_t> LocalClock::toSeconds(const LocalDateTime& t) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_isdst = -1;  // the time zone's rule for that date
    const std::time_t seconds = std::mktime(&tm);
    // mktime returns -1 on failure, but -1 is also the true value for one second before the epoch.
    // In local time that second falls in 1969 or 1970 depending on the zone, so those years are
    // let through.
    if (seconds == static_cast<std::time_t>(-1) && !(t.year == 1969 || t.year == 1970))
        return std::nullopt;
    // mktime carries out-of-range fields over (13th month, 31 February): such a date
    // names no real moment. An hour skipped by a daylight-saving change moves on and is kept.
    if (tm.tm_year != t.year - 1900 || tm.tm_mon != t.month - 1 || tm.tm_mday != t.day ||
        t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    return static_cast<std::int64_t>(seconds);
}

LocalDateTime LocalClock::fromSeconds(std::int64_t seconds) {
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&at, &tm);
    return fromTm(tm);
}

std::string LocalClock::format(const LocalDateTime& t) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

std::optional<LocalDateTime> LocalClock::parse(std::string_view text) {
    const std::string s(text);
    LocalDateTime t;
    char sep = 0;
    int used = 0;
    // %n stores how many characters were read and is not counted among the 7 fields. Comparing it
    // with the length refuses trailing text: "2026-12-24 14:05:09x" reads 19 of 20.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &sep,
                    &t.hour, &t.minute, &t.second, &used) != 7 ||
        (sep != ' ' && sep != 'T') || static_cast<std::size_t>(used) != s.size())
        return std::nullopt;
    if (!toSeconds(t)) return std::nullopt;
    return t;
}

}  // namespace engine
