#pragma once
// The multi-storey car park around a level: what makes the level's floors, ramps and pillars
// read as one building. Each level file holds the parts a car drives on or hits (decks,
// ramps, pillars, parapets, ramp walls); this adds the building around them:
//
//   CarPark
//     Structure   downstand beams and edge beams under every deck, the façade (a low wall
//                 with fins up to the deck above) along the ground's edges under the decks,
//                 low barrier walls along the open ground's edges with a gap at the entrance,
//                 height bars over the ramps' feet, lamp posts on the open top decks and lamp
//                 heads on the pillars standing on them
//     Lights      the ceiling light panels under the decks (unlit, they glow) and the lamps
//                 that light the interior and the top decks
//     Entrance    the pay booth beside the start lane with its raised barrier arm
//
// Only the walls along the ground's edges and the booth collide (tag "isfailed"); they stand
// outside the ground or beside the start lane, never on a way to the bay.

#include "content/levels/level_data.h"
#include "engine/core/scene.h"

namespace content {

/// Adds the car park around the built level, under levelRoot (so it shows with the level).
void buildCarPark(engine::Scene& scene, engine::Entity& levelRoot, const LevelData& level);

}  // namespace content
