#include "content/levels/level_catalog.h"

#include <cstdio>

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
    std::snprintf(name, sizeof name, "level%02d.json", number);
    return "levels/" + mode + "/" + name;
}

std::string levelFile(const std::string& mode, int number) {
    return engine::Paths::bundledFile(levelFileName(mode, number));
}

LevelLoad loadBundledLevel(const std::string& mode, int number) {
    return loadLevelFile(levelFile(mode, number), levelFileName(mode, number));
}

std::string freeDriveMapFileName() {
    return "levels/FreeDrive/map.json";
}

LevelLoad loadFreeDriveMap() {
    return loadLevelFile(engine::Paths::bundledFile(freeDriveMapFileName()),
                         freeDriveMapFileName());
}

}  // namespace content
