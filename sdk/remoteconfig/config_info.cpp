/*
 * Formats a time point as local date and time text.
 */
#include "sdk/remoteconfig/config_info.h"

#include <ctime>

namespace sdk::remoteconfig {

std::string ConfigInfo::formatTime(std::chrono::system_clock::time_point t) {
    const std::time_t at = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    // localtime_r fills the caller's own struct, so concurrent calls share no buffer.
    localtime_r(&at, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

}  // namespace sdk::remoteconfig
