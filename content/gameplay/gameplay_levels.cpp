// The level containers of a level scene: "Levels" holds the mode's level roots (child L − 1
// is level L, switched on by the manager) and "LevelPositions" their start points, both built
// from the level files (data/levels/<mode>/).

#include "content/gameplay/gameplay_scene_parts.h"
#include "content/levels/level_builder.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace content::gameplay {

void buildLevels(GameplayScene& g) {
    engine::Entity& levels = g.scene.createEntity("Levels");
    engine::Entity& starts = g.scene.createEntity("LevelPositions");
    const int refused = buildModeLevels(g.scene, g.mode, levels, starts);
    if (refused > 0)
        engine::Log::error(engine::cat(g.mode, ": ", refused, " of ", levels.children().size(),
                                       " levels cannot be played"));
    for (const auto& root : levels.children()) root->setActive(false);
    g.levels = &levels;
    g.levelPositions = &starts;
}

}  // namespace content::gameplay
