#pragma once
// Reading a preference file from disk, including what to do with a damaged one.

#include <string>

#include "engine/prefs/pref_value.h"

namespace engine {

enum class PrefLoadStatus {
    Absent,      ///< no file yet: a fresh start
    Whole,       ///< every value was read
    Damaged,     ///< the intact lines were read; the file was moved aside
    Unreadable,  ///< the file exists but could not be read; it was left in place
};

/// What loadPrefFile found.
struct PrefFileLoad {
    PrefLoadStatus status = PrefLoadStatus::Absent;
    PrefSnapshot entries;
};

/// Reads the preference file at path. A damaged file keeps the values of its well-formed lines
/// (a damaged line costs that line alone), is renamed to "<path>.damaged-<UTC time>" and gets one
/// warning line naming it and the damage. An unreadable file is logged and left alone. Never
/// throws.
PrefFileLoad loadPrefFile(const std::string& path);

}  // namespace engine
