#pragma once
// The "MainMenu" scene (build index 1): the menu controller with its six panels, mode and
// level selection, settings, the garage with its showroom, the daily reward and the
// cross-promotion.

#include "engine/core/scene.h"

namespace content {

void buildMainMenu(engine::Scene& scene);

}  // namespace content
