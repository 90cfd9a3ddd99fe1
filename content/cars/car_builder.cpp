#include "content/cars/car_builder.h"

#include "content/cars/car_blueprint.h"

namespace content {
namespace {

// The wheel centre sits this far below its place on the unloaded suspension's rest length, so
// that the loaded car stands on its tyres where the model draws them.
constexpr float kRideDrop = 0.06f;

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

}  // namespace

CarDefinition carDefinitionFor(const CarSpec& car) {
    CarDefinition def;
    def.name = car.name;
    def.mass = car.mass;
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

engine::Blueprint carTemplate(const CarSpec& car, const std::vector<engine::Vec4>& paints) {
    engine::Blueprint physics = buildCarBlueprint(carDefinitionFor(car));
    if (!physics) return physics;
    (void)paints;
    return {car.name, [car, build = physics.build](engine::Entity& root) {
                // The model first: the physics finds its wheels and lamps at their paths.
                dressCarModel(root, car, -kRideDrop);
                build(root);
            }};
}

std::vector<engine::Blueprint> rosterCarTemplates(const CarRoster& roster) {
    std::vector<engine::Blueprint> out;
    for (const CarSpec& car : roster.cars) out.push_back(carTemplate(car, roster.paints));
    return out;
}

}  // namespace content
