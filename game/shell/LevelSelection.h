#pragma once
// LevelSelection: the level the player chose in the menu, kept for the process. The menu
// offers these as its statics levelselectionnumber and multilevelselectionnumber; the level
// scenes read and advance them, and so does the ad manager's level-skip reward. They are not
// stored.

#include <cstdint>

namespace game {

struct LevelSelection {
    /// Level chosen for "Modern" and "City".
    static inline std::int32_t levelselectionnumber = 0;
    /// Level chosen for "multiLevel".
    static inline std::int32_t multilevelselectionnumber = 0;
};

}  // namespace game
