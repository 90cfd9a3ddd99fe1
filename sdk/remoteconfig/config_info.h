#pragma once
// What the client knows about its last fetch.

#include <chrono>
#include <string>

namespace sdk::remoteconfig {

enum class FetchStatus { Success, Failure, Pending };
/// Invalid: the last fetch did not fail (or nothing was fetched yet).
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    FetchStatus LastFetchStatus = FetchStatus::Pending;  // Pending until a fetch ended
    FetchFailureReason LastFetchFailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point ThrottledEndTime{};  // when a throttle ends
    std::chrono::system_clock::time_point FetchTime{};         // of the last successful fetch

    /// Local date and time, "05/01/2024 14:03:07".
    static std::string formatTime(std::chrono::system_clock::time_point t);
};

}  // namespace sdk::remoteconfig
