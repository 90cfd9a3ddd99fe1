#pragma once
// How the in-level components find the level manager they work for. Each manager variant is
// reached through its static instance, which is null once its scene has gone.

#include <string_view>

namespace game {

class LevelManagerCore;

/// The manager of the stored mode: the multi-level manager when the mode is "multiLevel",
/// otherwise GameManager. Null when that manager is not alive.
LevelManagerCore* levelManagerForMode(std::string_view mode);

/// GameManager when it is alive, else the multi-level manager when it is, else null.
LevelManagerCore* firstAliveLevelManager();

}  // namespace game
