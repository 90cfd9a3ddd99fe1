/*
 * Reduces a system description to its digits, then reads one fixed pair of them as a number.
 */
#include "game/menu/LowEndDevice.h"

namespace game {

bool LowEndDevice::isMobileSystem(std::string_view operatingSystem) {
    return operatingSystem.starts_with("Android");
}

std::string LowEndDevice::digitsOf(std::string_view operatingSystem) {
    std::string digits;
    for (char c : operatingSystem)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

std::optional<std::int16_t> LowEndDevice::versionNumber(std::string_view digits) {
    if (digits.size() < 4) return std::nullopt;
    // "Android OS 5.1 / API-22 (LMY47D)" leaves "512247", so this gives 2 * 10 + 2 = 22.
    return static_cast<std::int16_t>((digits[2] - '0') * 10 + (digits[3] - '0'));
}

}  // namespace game
