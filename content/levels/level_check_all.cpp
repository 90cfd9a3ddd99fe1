/*
 * Loads the levels of each mode in order and then the free-drive map, writing errors as it goes; a
 * return of 0 means that nothing was refused.
 */
#include "content/levels/level_check_all.h"

#include "content/levels/level_catalog.h"
#include "content/levels/level_loader.h"

namespace content {

int checkAllLevels(std::ostream& out) {
    int refused = 0, total = 0;
    for (const LevelMode& mode : levelModes())
        for (int n = 1; n <= mode.levels; ++n) {
            ++total;
            const LevelLoad load = loadBundledLevel(mode.name, n);
            for (const std::string& e : load.errors) out << e << "\n";
            // Counts levels, not errors: one with three faults adds one.
            if (!load.ok()) ++refused;
        }
    out << (total - refused) << " of " << total << " levels are playable";
    if (refused) out << ", " << refused << " refused";
    out << "\n";
    const LevelLoad map = loadFreeDriveMap();
    for (const std::string& e : map.errors) out << e << "\n";
    out << "The free-drive map is " << (map.ok() ? "playable" : "refused") << "\n";
    // The map counts here but not in the levels' total.
    return refused + (map.ok() ? 0 : 1);
}

}  // namespace content
