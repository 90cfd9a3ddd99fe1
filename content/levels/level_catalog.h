#pragma once
// Where the levels of each mode live: data/levels/<mode>/level01.json and on; the free-drive
// map is data/levels/FreeDrive/map.json.

#include <string>
#include <vector>

namespace content {

struct LevelMode {
    const char* name;  // "Modern", "City", "multiLevel"
    int levels;        // 60, 60, 10
};

/// The three modes with levels, in menu order.
const std::vector<LevelMode>& levelModes();
/// The number of levels of the mode, or 0 for a name that is not a level mode.
int levelCount(const std::string& mode);
/// The bundled file of level `number` (from 1) of the mode.
std::string levelFile(const std::string& mode, int number);
/// Its name in messages: "levels/City/level07.json".
std::string levelFileName(const std::string& mode, int number);
struct LevelLoad;
/// Loads and checks level `number` of the mode from the bundled files.
LevelLoad loadBundledLevel(const std::string& mode, int number);

/// The free-drive map's name in messages: "levels/FreeDrive/map.json".
std::string freeDriveMapFileName();
/// Loads and checks the bundled free-drive map.
LevelLoad loadFreeDriveMap();

}  // namespace content
