#pragma once
// Reading a whole file into memory, for the data files, scripts and saves the game loads.

#include <optional>
#include <string>

namespace engine {

/// The file's bytes as they are on disk; nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace engine
