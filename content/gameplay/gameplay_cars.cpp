// The player's car templates: one per roster car (data/cars.json), in garage order, so that
// playercars[i] is car i of the garage. Each drives on the sedan's chassis with the roster's
// handling, mass and size, and wears the garage's model of that car.

#include "content/cars/car_blueprint.h"
#include "content/cars/sedan.h"
#include "content/gameplay/gameplay_scene_parts.h"
#include "content/menu/car_model.h"
#include "content/menu/car_roster.h"

namespace content::gameplay {
namespace {

CarDefinition levelCar(const CarSpec& spec) {
    CarDefinition def = sedanDefinition();
    def.name = spec.name;
    def.mass = spec.mass;
    def.bodySize = {spec.size.x, spec.size.y * 0.7f, spec.size.z};
    def.bodyCenter = {0.f, 0.25f + spec.size.y * 0.35f, 0.f};
    def.headlightPosition = {0.f, 0.7f, spec.size.z / 2};
    def.vehicle.maxspeed = spec.maxspeed;
    def.vehicle.maxEngineTorque = spec.maxEngineTorque;
    def.vehicle.brakeTorque = spec.brakeTorque;
    def.vehicle.steerAngle = spec.steerAngle;
    return def;
}

engine::Blueprint levelCarTemplate(const CarSpec& spec) {
    engine::Blueprint chassis = buildCarBlueprint(levelCar(spec));
    if (!chassis) return {};
    return {spec.name, [chassis, spec](engine::Entity& root) {
                chassis.build(root);
                buildCarModel(root.scene(), spec, "Model", &root);
            }};
}

}  // namespace

void buildPlayerCars(GameplayScene& g) {
    for (const CarSpec& spec : bundledCarRoster().cars)
        g.manager.playercars.push_back(levelCarTemplate(spec));
}

}  // namespace content::gameplay
