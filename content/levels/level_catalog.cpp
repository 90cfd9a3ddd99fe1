/*
 * Maps a mode and a level number to a bundled file and loads it. levelModes is the single table of
 * modes and counts, and levelFileName supplies both the path and the label that loading messages
 * use. Levels go through a cache shared by the whole process, while the free-drive map is loaded
 * afresh on each call.
 */
#include "content/levels/level_catalog.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>

#include "content/levels/level_loader.h"
#include "engine/core/paths.h"

namespace content {

const std::vector<LevelMode>& levelModes() {
    static const std::vector<LevelMode> modes{{"Modern", 60}, {"City", 60}, {"multiLevel", 10}};
    return modes;
}

int levelCount(const std::string& mode) {
    for (const LevelMode& m : levelModes())
        if (mode == m.name) return m.levels;
    return 0;
}

std::string levelFileName(const std::string& mode, int number) {
    char name[32];
    // The number is padded to two digits but not cut: 7 gives "level07.json" and 120 gives
    // "level120.json".
    std::snprintf(name, sizeof name, "level%02d.json", number);
    return "levels/" + mode + "/" + name;
}

std::string levelFile(const std::string& mode, int number) {
    return engine::Paths::bundledFile(levelFileName(mode, number));
}

// Every level scene builds all the levels of its mode, so each file is read and checked once
// and kept; a file that changes on disk (its time or size) is read again.
LevelLoad loadBundledLevel(const std::string& mode, int number) {
    struct Kept {
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        LevelLoad load;
    };
    static std::mutex mutex;
    static std::map<std::string, Kept> kept;
    const std::string path = levelFile(mode, number);
    // With error codes these calls don't throw. A file that cannot be stamped skips the cache, and
    // the loader is left to report on it.
    std::error_code timeError, sizeError;
    const auto written = std::filesystem::last_write_time(path, timeError);
    const auto size = std::filesystem::file_size(path, sizeError);
    const bool stamped = !timeError && !sizeError;
    {
        // The lock covers the lookup but not the slow read, so two threads may load the same file
        // at once and the later result is kept. Callers get copies.
        const std::lock_guard lock(mutex);
        auto it = kept.find(path);
        if (stamped && it != kept.end() && it->second.written == written && it->second.size == size)
            return it->second.load;
    }
    LevelLoad load = loadLevelFile(path, levelFileName(mode, number));
    // Refused loads are kept too, errors included. The stamp was taken before reading, so a file
    // changed meanwhile no longer matches and is read again next time.
    if (stamped) {
        const std::lock_guard lock(mutex);
        kept[path] = Kept{written, size, load};
    }
    return load;
}

std::string freeDriveMapFileName() {
    return "levels/FreeDrive/map.json";
}

LevelLoad loadFreeDriveMap() {
    return loadLevelFile(engine::Paths::bundledFile(freeDriveMapFileName()),
                         freeDriveMapFileName());
}

}  // namespace content
