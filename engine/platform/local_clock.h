#pragma once
// LocalClock: the device's local date and time, as the game reads it for dates it keeps
// (the ad-free period). The console and tests can set it to any moment; it then stands at
// that moment until it is set again or given back to the system clock, so runs that depend
// on it are repeatable. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A local date and time, in its six calendar components.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class LocalClock {
  public:
    /// One reading of the clock: every component comes from the same moment.
    static LocalDateTime now();
    /// From now on the clock reads t; nullopt gives it back to the system clock.
    static void set(std::optional<LocalDateTime> t);
    /// Moves the clock by that many seconds (a set clock, or the system's reading).
    static void advance(std::int64_t seconds);
    /// A set clock moves on by that many seconds after each reading (0, the default, keeps
    /// it standing): tests use it to see how many readings an operation takes.
    static void setTickPerReading(std::int64_t seconds);
    static bool isSet();

    /// Seconds since the epoch of a local date and time; nullopt when it names no real
    /// moment (month 13, 31 February, …).
    static std::optional<std::int64_t> toSeconds(const LocalDateTime& t);
    static LocalDateTime fromSeconds(std::int64_t seconds);

    /// "2026-12-24 14:05:09".
    static std::string format(const LocalDateTime& t);
    /// Reads "YYYY-MM-DD HH:MM:SS" (or "YYYY-MM-DDTHH:MM:SS"); nullopt unless a real moment.
    static std::optional<LocalDateTime> parse(std::string_view text);
};

}  // namespace engine
