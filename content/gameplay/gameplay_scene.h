#pragma once
// The two level scenes of the level-based modes: "Gameplay" (build index 2, mode "Modern")
// and "GameplayCity" (build index 3, mode "City"). Each holds its mode's 60 levels (level
// roots and start points from the level files), the player's car templates (the garage's
// cars), the GameManager with its panels, the driving display, the music, the dance stage
// and the effects.

#include "engine/core/scene.h"

namespace content {

void buildGameplay(engine::Scene& scene);
void buildGameplayCity(engine::Scene& scene);

}  // namespace content
