#pragma once
// Files the game only appends to (the log, the analytics events) are kept to a size: once one
// has reached its limit it is moved to "<name>.1" (an older "<name>.1" to "<name>.2", and so
// on, the oldest dropped), and writing goes on in a fresh file.

#include <cstdint>
#include <string>

namespace engine {

struct RotationLimit {
    std::uintmax_t maxBytes = 4u << 20;
    int oldFilesKept = 2;
};

/// Rotates path if it has grown to limit.maxBytes or more. True if it did. Never throws;
/// a file that cannot be moved is left where it is.
bool rotateIfFull(const std::string& path, const RotationLimit& limit);
/// "<path>.<n>", the n-th older file of path.
std::string rotatedName(const std::string& path, int n);

}  // namespace engine
