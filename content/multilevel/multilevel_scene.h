#pragma once
// The multi-storey car park, scene "multiLevel" (build index 4, mode "multiLevel"): its 10
// levels (level roots and start points from data/levels/multiLevel/, each dressed as a car
// park), the player's car templates, the GameManagerMultiLevel with its panels, the driving
// display, the music and the effects. The level scenes' parts build the shared pieces.

#include "engine/core/scene.h"

namespace content {

void buildMultiLevel(engine::Scene& scene);

}  // namespace content
