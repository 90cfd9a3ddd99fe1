#pragma once
// The splash scene (build index 0): the loading picture, the tap-to-start prompt and button,
// the persistent ad and remote-configuration managers, and the music object.

#include "engine/core/scene.h"

namespace content {

void buildSplash(engine::Scene& scene);

}  // namespace content
