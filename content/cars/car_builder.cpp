/*
 * Turns a roster entry into a car in three forms: a garage model, a parked car, and a blueprint
 * that builds the drivable one. The first two create a root entity and have dressCarModel fill it.
 * The drivable form joins the physics from carDefinitionFor to a model dressed when the blueprint
 * runs. Physics and model both take their wheel places from wheelCentre with the same kRideDrop,
 * so they agree.
 */
#include "content/cars/car_builder.h"

#include "content/cars/car_blueprint.h"
#include "engine/core/strings.h"
#include "engine/ui/graphic.h"
#include "game/gameplay/CarSpecsGamePlay.h"

namespace content {
namespace {

// The wheel centre sits this far below its place on the unloaded suspension's rest length, so
// that the loaded car stands on its tyres where the model draws them.
constexpr float kRideDrop = 0.06f;

// Wheels 0 and 1 are the front pair: they steer, and the rear pair takes the handbrake. Unless all
// wheels drive, a wheel is powered when its being in front matches the car being front-driven.
// With rear drive, wheel 2 gives false == false and is powered, while wheel 0 gives true == false
// and is not.
vehicle::WheelDef wheelDef(const CarSpec& car, int i) {
    vehicle::WheelDef w;
    const bool front = i < 2;
    w.model = kWheelPaths[i];
    w.position = wheelCentre(car, i, -kRideDrop);
    w.radius = car.wheelRadius;
    w.steer = front;
    w.power = car.drive == Drive::All || (front == (car.drive == Drive::Front));
    w.handbrake = !front;
    return w;
}

// A customisable car's in-level styling: its own decals, rim holders and body at its place
// J − 1, and the paint swatches as hidden images under the car.
void addLevelStyling(engine::Entity& root, const CarModel& model, int j,
                     const std::vector<engine::Vec4>& paints) {
    auto& specs = root.addComponent<game::CarSpecsGamePlay>();
    specs.cars.resize(4);
    // j must be 1 to 4, which carTemplate checks before calling; anything else would index outside
    // this vector and the arrays below. The other places keep their empty refs.
    specs.cars[static_cast<std::size_t>(j - 1)] = engine::Ref<engine::Entity>(&root);
    game::CarSpecsGamePlay::Objects decals, rims;
    for (engine::Entity* d : model.decals) decals.emplace_back(d);
    for (engine::Entity* w : model.rimHolders) rims.emplace_back(w);
    game::CarSpecsGamePlay::Objects* decalLists[] = {&specs.car1Tattoo, &specs.car2Tattoo,
                                                     &specs.car3Tattoo, &specs.car4Tattoo};
    game::CarSpecsGamePlay::Objects* rimLists[] = {&specs.car1Rim, &specs.car2Rim, &specs.car3Rim,
                                                   &specs.car4Rim};
    engine::Ref<engine::MeshRenderer>* bodies[] = {&specs.cars1Material, &specs.cars2Material,
                                                   &specs.cars3Material, &specs.cars4Material};
    *decalLists[j - 1] = std::move(decals);
    *rimLists[j - 1] = std::move(rims);
    *bodies[j - 1] = engine::Ref<engine::MeshRenderer>(model.bodyRenderer);
    engine::Entity& palette = root.scene().createEntity("Palette", &root);
    for (std::size_t k = 0; k < paints.size(); ++k) {
        auto& swatch = root.scene()
                           .createEntity(engine::cat("Paint", k), &palette)
                           .addComponent<engine::Image>();
        swatch.color = paints[k];
        specs.car1Color.emplace_back(&swatch);
    }
    palette.setActive(false);
}

}  // namespace

CarDefinition carDefinitionFor(const CarSpec& car) {
    CarDefinition def;
    def.name = car.name;
    def.mass = car.mass;
    // The box's floor lies 0.04 below the lowered wheel centre. With a wheel radius of 0.34 and a
    // car 1.4 high, bottom is 0.24, height 0.98 and the box's centre 0.73 above the car's origin.
    const float bottom = car.wheelRadius - kRideDrop - 0.04f;
    const float height = car.size.y * 0.7f;
    def.bodySize = {car.size.x, height, car.size.z};
    def.bodyCenter = {0.f, bottom + height * 0.5f, 0.f};
    def.centerOfMass = {0.f, car.wheelRadius + 0.11f, 0.f};
    def.headlightPosition = engine::Vec3(0.f);  // the model places each lamp itself
    for (int i = 0; i < 4; ++i) def.vehicle.wheels.push_back(wheelDef(car, i));
    def.vehicle.maxspeed = car.maxspeed;
    def.vehicle.maxEngineTorque = car.maxEngineTorque;
    def.vehicle.brakeTorque = car.brakeTorque;
    def.vehicle.steerAngle = car.steerAngle;
    def.vehicle.lowBeamHeadlights = kLowBeamPath;
    return def;
}

CarModel buildGarageCar(engine::Scene& scene, const CarSpec& car, const std::string& name,
                        engine::Entity* parent) {
    engine::Entity& root = scene.createEntity(name, parent);
    return dressCarModel(root, car);
}

CarModel buildParkedCar(engine::Scene& scene, const CarSpec& car, const std::string& name,
                        engine::Entity* parent) {
    engine::Entity& root = scene.createEntity(name, parent);
    return dressCarModel(root, car, 0.f, CarLook::Parked);
}

engine::Blueprint carTemplate(const CarSpec& car, const std::vector<engine::Vec4>& paints) {
    engine::Blueprint physics = buildCarBlueprint(carDefinitionFor(car));
    if (!physics) return physics;
    // An empty list stands for the bundled roster's paints, so a roster passed without paints gets
    // those too.
    const std::vector<engine::Vec4> palette = paints.empty() ? bundledCarRoster().paints : paints;
    // The lambda holds its own copies of the car, the palette and the physics step, so the
    // blueprint can run after the arguments are gone.
    return {car.name, [car, palette, build = physics.build](engine::Entity& root) {
                // The model first: the physics finds its wheels and lamps at their paths.
                const CarModel model = dressCarModel(root, car, -kRideDrop, CarLook::Driven);
                build(root);
                if (car.customisable >= 1 && car.customisable <= 4)
                    addLevelStyling(root, model, car.customisable, palette);
            }};
}

std::vector<engine::Blueprint> rosterCarTemplates(const CarRoster& roster) {
    std::vector<engine::Blueprint> out;
    for (const CarSpec& car : roster.cars) out.push_back(carTemplate(car, roster.paints));
    return out;
}

}  // namespace content
