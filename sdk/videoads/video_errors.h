#pragma once
// The video network's error kinds and completion states, with the names its log lines use.

namespace sdk::videoads {

enum class InitializationError { UNKNOWN, INTERNAL_ERROR, INVALID_ARGUMENT, AD_BLOCKER_DETECTED };
enum class LoadError {
    UNKNOWN,
    INITIALIZE_FAILED,
    INTERNAL_ERROR,
    INVALID_ARGUMENT,
    NO_FILL,
    TIMEOUT
};
enum class ShowError {
    UNKNOWN,
    NOT_INITIALIZED,
    NOT_READY,
    VIDEO_PLAYER_ERROR,
    INVALID_ARGUMENT,
    NO_CONNECTION,
    ALREADY_SHOWING,
    INTERNAL_ERROR,
    TIMEOUT
};
/// How a shown ad ended: skipped before the end, watched to the end, or not known.
enum class ShowCompletionState { SKIPPED, COMPLETED, UNKNOWN };

const char* errorName(InitializationError e);
const char* errorName(LoadError e);
const char* errorName(ShowError e);
const char* stateName(ShowCompletionState s);
/// The kind with that index, or fallback for an index out of range (sandbox error codes).
LoadError loadErrorFromCode(int code, LoadError fallback);
ShowError showErrorFromCode(int code, ShowError fallback);

}  // namespace sdk::videoads
