// The player's car templates: one per roster car (data/cars.json), in garage order, made by
// the one car builder, so that playercars[i] is car i of the garage. Each carries the crash
// detector with the scene's sounds and effects.

#include "content/cars/car_builder.h"
#include "content/gameplay/gameplay_scene_parts.h"
#include "engine/audio/procedural_clips.h"
#include "game/gameplay/cardetection.h"

namespace content::gameplay {

void buildPlayerCars(GameplayScene& g) {
    const engine::Ref<engine::Entity> fireworkpos(g.celebrationPoint);
    const engine::Blueprint firework = g.celebrationEffect, sparks = g.crashEffect;
    for (const engine::Blueprint& car : rosterCarTemplates()) {
        if (!car || !g.crashesCount) {
            g.manager.playercars.push_back(car);
            continue;
        }
        g.manager.playercars.push_back(
            {car.name, [car, fireworkpos, firework, sparks](engine::Entity& root) {
                 car.build(root);
                 if (!root.getComponentInChildren<engine::AudioSource>(true))
                     root.addComponent<engine::AudioSource>().playOnAwake = false;
                 auto& detector = root.addComponent<game::cardetection>();
                 detector.levelfail = engine::ProceduralClips::crash();
                 detector.levelcom = engine::ProceduralClips::success();
                 detector.fireworkpos = fireworkpos;
                 detector.firej = firework;
                 detector.fail = sparks;
             }});
    }
}

}  // namespace content::gameplay
