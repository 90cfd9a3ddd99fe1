#pragma once
// Reads and checks level files. Every fault is one line naming the file, the field and why:
//   "data/levels/City/level07.json: obstacles[3].kind: unknown kind \"tree\" (one of …)"
// A level with a fault is refused: `level` stays empty.

#include <optional>
#include <string>
#include <vector>

#include "content/levels/level_data.h"

namespace content {

struct LevelLoad {
    std::optional<LevelData> level;
    std::vector<std::string> errors;
    bool ok() const { return level.has_value(); }
    /// The first fault, or empty.
    std::string firstError() const { return errors.empty() ? std::string() : errors.front(); }
};

/// Parses and checks a level document; fileName only names it in the faults.
LevelLoad parseLevel(const std::string& jsonText, const std::string& fileName);
/// Reads, parses and checks the level file at path; displayName names it in the faults
/// (the path when empty).
LevelLoad loadLevelFile(const std::string& path, const std::string& displayName = {});

}  // namespace content
