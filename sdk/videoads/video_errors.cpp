/*
 * Turns error and state enumerators into their log names, and sandbox error codes into
 * enumerators, by using the value as an index into name tables that keep the enums' order.
 */
#include "sdk/videoads/video_errors.h"

#include <array>

namespace sdk::videoads {
namespace {

// The tables follow their enums' declaration order. An enumerator added at the end without a name
// here would print as UNKNOWN.
constexpr std::array<const char*, 4> kInit{"UNKNOWN", "INTERNAL_ERROR", "INVALID_ARGUMENT",
                                           "AD_BLOCKER_DETECTED"};
constexpr std::array<const char*, 6> kLoad{
    "UNKNOWN", "INITIALIZE_FAILED", "INTERNAL_ERROR", "INVALID_ARGUMENT", "NO_FILL", "TIMEOUT"};
constexpr std::array<const char*, 9> kShow{
    "UNKNOWN",          "NOT_INITIALIZED", "NOT_READY",       "VIDEO_PLAYER_ERROR",
    "INVALID_ARGUMENT", "NO_CONNECTION",   "ALREADY_SHOWING", "INTERNAL_ERROR",
    "TIMEOUT"};
constexpr std::array<const char*, 3> kState{"SKIPPED", "COMPLETED", "UNKNOWN"};

template <std::size_t N, class E>
const char* nameIn(const std::array<const char*, N>& names, E e) {
    // A negative value becomes a huge index, so the one bound check catches it too.
    const auto i = static_cast<std::size_t>(e);
    return i < N ? names[i] : "UNKNOWN";
}

}  // namespace

const char* errorName(InitializationError e) {
    return nameIn(kInit, e);
}
const char* errorName(LoadError e) {
    return nameIn(kLoad, e);
}
const char* errorName(ShowError e) {
    return nameIn(kShow, e);
}
const char* stateName(ShowCompletionState s) {
    return nameIn(kState, s);
}

LoadError loadErrorFromCode(int code, LoadError fallback) {
    // Code 4 gives NO_FILL, while 6 or -1 gives the fallback.
    return code >= 0 && code < static_cast<int>(kLoad.size()) ? static_cast<LoadError>(code)
                                                              : fallback;
}

// The same number means another kind here: 4 is INVALID_ARGUMENT.
ShowError showErrorFromCode(int code, ShowError fallback) {
    return code >= 0 && code < static_cast<int>(kShow.size()) ? static_cast<ShowError>(code)
                                                              : fallback;
}

}  // namespace sdk::videoads
