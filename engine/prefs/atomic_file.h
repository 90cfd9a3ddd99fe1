#pragma once
// Whole-file replacement that survives a crash at any moment.

#include <string>
#include <string_view>

namespace engine {

/// Replaces the file at target with content so that a crash at any moment leaves either the old
/// or the new complete file: writes a uniquely named temporary file in the same folder, syncs it,
/// renames it over the target and syncs the folder. Creates a missing folder. On failure the
/// target is untouched, error says what went wrong and the result is false.
bool writeFileAtomically(const std::string& target, std::string_view content, std::string& error);

/// Deletes the temporary files writeFileAtomically leaves beside target when a process dies
/// mid-write. Call it before a process starts writing target.
void removeStaleTempFiles(const std::string& target);

}  // namespace engine
