#pragma once
// LocalDate: a calendar day of the local time zone, with its yyyymmdd form (20240131) as
// kept in the preference store and a day count for "how many days apart".

#include <cstdint>
#include <optional>

namespace sdk::widgets {

struct LocalDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31

    /// Today in the local time zone, from the system clock.
    static LocalDate today();
    /// The date of a yyyymmdd number; nullopt when it is no real date.
    static std::optional<LocalDate> fromKey(std::int32_t yyyymmdd);
    std::int32_t key() const { return year * 10000 + month * 100 + day; }
    /// Days since 1970-01-01.
    std::int32_t dayNumber() const;
};

}  // namespace sdk::widgets
