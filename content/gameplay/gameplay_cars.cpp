// The player's car templates: one per roster car (data/cars.json), in garage order, made by
// the one car builder, so that playercars[i] is car i of the garage.

#include "content/cars/car_builder.h"
#include "content/gameplay/gameplay_scene_parts.h"

namespace content::gameplay {

void buildPlayerCars(GameplayScene& g) {
    g.manager.playercars = rosterCarTemplates();
}

}  // namespace content::gameplay
