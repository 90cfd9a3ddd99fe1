#include "vehicle/vehicle_classes.h"

#include "engine/core/class_registry.h"
#include "vehicle/dashboard_gear_button.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_settings.h"

namespace vehicle {
namespace {

void registerController() {
    engine::registerClass<VehicleController>("VehicleController")
        .instance([]() -> VehicleController* {
            engine::Engine* e = engine::Engine::currentOrNull();
            if (!e) return nullptr;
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
}

}  // namespace vehicle
