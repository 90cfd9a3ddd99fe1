/*
 * Describes the package's classes to the engine's registry as names tied to member pointers and
 * small lambdas. The strings are what the outside uses, so a C++ member can be renamed freely as
 * long as its string stays the same. Plain fields point straight at a member, while computed ones
 * call a lambda that works the value out when it is read. registerVehicleClasses() is the single
 * entry point and runs the helpers in turn.
 */
#include "vehicle/vehicle_classes.h"

#include <cmath>

#include "engine/core/class_registry.h"
#include "vehicle/dashboard_gear_button.h"
#include "vehicle/steering_wheel_control.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_settings.h"

namespace vehicle {
namespace {

// Exposes the car's state and operations, and tells the registry how to find a car. The names for
// gearSelection are written out by hand, so they have to be changed together with the
// GearSelection enum: 0 Drive, 1 Neutral, 2 Reverse.
void registerController() {
    engine::registerClass<VehicleController>("VehicleController")
        .instance([]() -> VehicleController* {
            // The lambda captures nothing and searches anew on each call, so it cannot return a
            // car kept from an earlier scene. With no engine running it yields null.
            engine::Engine* e = engine::Engine::currentOrNull();
            if (!e) return nullptr;
            // The player's car comes first; a scene without one falls back to whichever controller
            // the engine finds.
            if (VehicleController* player = findPlayerCar(*e)) return player;
            return e->findComponent<VehicleController>();
        })
        .field("maxspeed", &VehicleController::maxspeed)
        .field("orgMaxSpeed", &VehicleController::orgMaxSpeed)
        .field("speed", &VehicleController::speed)
        .field("currentGear", &VehicleController::currentGear)
        .field("direction", &VehicleController::direction)
        .field("engineRunning", &VehicleController::engineRunning)
        .field("canControl", &VehicleController::canControl)
        .field("lowBeamHeadLightsOn", &VehicleController::lowBeamHeadLightsOn)
        .field("minEngineSoundVolume", &VehicleController::minEngineSoundVolume)
        .field("maxEngineSoundVolume", &VehicleController::maxEngineSoundVolume)
        .field("engineSoundVolume", &VehicleController::engineSoundVolume)
        .field("gearSelection", &VehicleController::gearSelection)
        .field("steerInput", &VehicleController::steerInput)
        .field("currentSteerAngle", &VehicleController::currentSteerAngle)
        .computed("heading", engine::FieldKind::Float,
                  [](VehicleController& car) -> engine::FieldValue {
                      // Degrees from +z, positive toward +x (turned right).
                      const engine::Vec3 f = car.entity().transform().forward();
                      // Facing +z gives 0, facing +x gives 90 and facing -x gives -90. The y part
                      // is ignored, so a slope does not change the heading.
                      return static_cast<double>(glm::degrees(std::atan2(f.x, f.z)));
                  })
        .enumNames("gearSelection", {{"Drive", 0}, {"Neutral", 1}, {"Reverse", 2}})
        .op("changeSpeed20", &VehicleController::changeSpeed20)
        .op("changeSpeed30", &VehicleController::changeSpeed30)
        .op("changeSpeed50", &VehicleController::changeSpeed50)
        .op("carreset", &VehicleController::carreset)
        .op("startEngine", &VehicleController::startEngine)
        .op("killEngine", &VehicleController::killEngine)
        .op("setLowBeamHeadlights", &VehicleController::setLowBeamHeadlights);
}

void registerSettings() {
    // The fields are bound to the addresses of this one shared object's members, so no instance
    // has to be looked up, and the object must stay in place for as long as the registry is used.
    VehicleSettings& s = VehicleSettings::instance();
    engine::registerClass<VehicleSettings>("VehicleSettings")
        .staticField("controllerType", &s.controllerType)
        .enumNames("controllerType", {{"Keyboard", 0}, {"Mobile", 1}})
        .staticField("useSteeringWheel", &s.useSteeringWheel)
        .staticField("useAccelerometer", &s.useAccelerometer);
}

}  // namespace

void registerVehicleClasses() {
    registerController();
    registerSettings();
    engine::registerClass<DashboardGearButton>("DashboardGearButton")
        .op("changeGear", &DashboardGearButton::changeGear);
    // The input and the angle are private state behind getters, so they are computed rather than
    // bound as fields. They can differ: with a maximum of 270, a wheel held at 135 reads input
    // 0.5, and once released it reads 0 while wheelAngle is still running back.
    engine::registerClass<SteeringWheelControl>("SteeringWheelControl")
        .field("maxSteeringAngle", &SteeringWheelControl::maxSteeringAngle)
        .computed("input", engine::FieldKind::Float,
                  [](SteeringWheelControl& w) -> engine::FieldValue {
                      return static_cast<double>(w.input());
                  })
        .computed("wheelAngle", engine::FieldKind::Float,
                  [](SteeringWheelControl& w) -> engine::FieldValue {
                      return static_cast<double>(w.wheelAngle());
                  })
        .computed("scale", engine::FieldKind::Float,
                  [](SteeringWheelControl& w) -> engine::FieldValue {
                      // Only the x scale is given, which describes the whole wheel as long as it
                      // is scaled evenly.
                      return static_cast<double>(w.entity().transform().localScale().x);
                  });
}

}  // namespace vehicle
