#pragma once
// LowEndDevice: reads the phone system's version out of the operating system's description,
// for the menu's low-end device check. The rule keeps the description's decimal digits and
// reads the two at positions 2 and 3: in a phone's "Android OS 5.1 / API-22 (LMY47D)" they
// are the API level (22). A desktop's description ("Debian GNU/Linux 12 (bookworm), Linux
// 6.1.0 x86_64") holds no such number, so the rule applies to the phone system only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class LowEndDevice {
  public:
    /// The newest system version that counts as low-end.
    static constexpr int kNewestLowEnd = 22;

    /// True when the description is the phone system's own ("Android ...").
    static bool isMobileSystem(std::string_view operatingSystem);
    /// The decimal digits of the description, in order.
    static std::string digitsOf(std::string_view operatingSystem);
    /// The digits at positions 2 and 3 as a number; nullopt when there are fewer than 4.
    static std::optional<std::int16_t> versionNumber(std::string_view digits);
};

}  // namespace game
