#pragma once
// A headless engine with physics, a flat lot and the sedan, one fixed step per frame on a
// simulated clock.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/cars/car_blueprint.h"
#include "content/cars/car_builder.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "vehicle/device_axes.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_settings.h"

namespace vehicle_test {

using namespace engine;
using vehicle::DriverInput;
using vehicle::VehicleController;

inline constexpr float kStep = 0.02f;

/// The physics of the garage's first car, the one the tests drive.
inline content::CarDefinition sedanDefinition() {
    return content::carDefinitionFor(content::bundledCarRoster().cars.front());
}

/// Heading in degrees, 0 along +z, positive turning toward +x (right).
inline float headingOf(const Entity& e) {
    const Vec3 f = e.transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

class CarTest : public ::testing::Test {
  protected:
    CarTest() {
        PhysicsLayers::reset();
        vehicle::VehicleSettings::instance() = {};
        vehicle::DeviceAxes::instance() = {};
        PhysicsModule::install(engine);
        engine.setBuildList(
            {{0, "Lot", [](Scene& s) {
                  Entity& g = s.createEntity("Lot");
                  g.transform().setPosition({0.f, -0.5f, 0.f});
                  g.addComponent<BoxCollider>(BoxColliderDef{.size = {400.f, 1.f, 400.f}});
              }}});
        engine.loadSceneNow("Lot");
    }
    ~CarTest() override { PhysicsLayers::reset(); }

    Scene& scene() { return *engine.activeScene(); }

    /// A car from the definition at the pose, settled on its wheels.
    VehicleController& spawn(const content::CarDefinition& def = sedanDefinition(),
                             const Vec3& at = Vec3(0.f), float yaw = 0.f) {
        const Blueprint bp = content::buildCarBlueprint(def);
        Entity& car = engine.instantiate(bp, at, quatFromEulerDegrees({0.f, yaw, 0.f}));
        run(1.f);
        return *car.getComponent<VehicleController>();
    }

    void run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) {
            clock->advance(kStep);
            engine.runFrame();
        }
    }

    void drive(VehicleController& car, const DriverInput& in, float seconds) {
        car.overrideInput(in);
        run(seconds);
        car.clearInputOverride();
    }

    /// Drives straight ahead until the car is at least this fast (km/h).
    void reach(VehicleController& car, float kmh) {
        car.overrideInput({.throttle = 1.f});
        for (int i = 0; i < 2000 && car.speed < kmh; ++i) run(kStep);
        car.clearInputOverride();
        ASSERT_GE(car.speed, kmh);
    }

    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
    Engine engine{{clock, kStep}};
};

}  // namespace vehicle_test
