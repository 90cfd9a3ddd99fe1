#pragma once
// The free-drive scene "FreeDrive": an open map of streets, a car park and a raised deck
// with its ramps (data/levels/FreeDrive/map.json), the player's chosen car at its one start
// point, and a few marked bays that each end the drive with a win (FreeDriveBay). It runs
// with the free-drive manager and the level scenes' driving display, panels and overlays,
// without what that manager lacks: no crash counter or detector, no revive, no skip, no
// music.

#include "engine/core/scene.h"

namespace content {

void buildFreeDrive(engine::Scene& scene);

}  // namespace content
