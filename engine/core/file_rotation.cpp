/*
 * Shifts numbered old files up by one to free the plain name, reporting failures through error
 * codes instead of exceptions.
 */
#include "engine/core/file_rotation.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

std::string rotatedName(const std::string& path, int n) {
    return path + "." + std::to_string(n);
}

bool rotateIfFull(const std::string& path, const RotationLimit& limit) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size < limit.maxBytes) return false;
    if (limit.oldFilesKept < 1) {
        fs::remove(path, ec);
        return !ec;
    }
    fs::remove(rotatedName(path, limit.oldFilesKept), ec);
    // Runs from the highest number down so no file is overwritten before it has moved: with two
    // kept, .2 is removed, then .1 becomes .2.
    for (int n = limit.oldFilesKept - 1; n >= 1; --n) {
        const std::string from = rotatedName(path, n);
        if (fs::exists(from, ec)) fs::rename(from, rotatedName(path, n + 1), ec);
    }
    fs::rename(path, rotatedName(path, 1), ec);
    return !ec;
}

}  // namespace engine
