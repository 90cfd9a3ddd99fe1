#pragma once
// The "MainMenu" scene (build index 1): the menu controller with its six panels, mode and
// level selection, settings, the garage with its showroom, the daily reward and the
// cross-promotion.

#include "engine/core/scene.h"

namespace content {

void buildMainMenu(engine::Scene& scene);

/// The line the main page shows under its title while the save file cannot be read (the run
/// plays on, but nothing it does is saved).
inline constexpr const char* kSaveNoticeText =
    "Progress will not be saved this run: the save file cannot be read";

}  // namespace content
