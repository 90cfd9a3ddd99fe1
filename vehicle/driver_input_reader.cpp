#include "vehicle/driver_input_reader.h"

#include <algorithm>

#include "vehicle/mobile_controls.h"

namespace vehicle {
namespace {

float mobileSteering(const VehicleSettings& s, const DeviceAxes& axes) {
    if (s.useAccelerometer) return std::clamp(axes.tilt * s.tiltSensitivity, -1.f, 1.f);
    if (s.useSteeringWheel) return MobileControls::steeringWheelInput();
    return MobileControls::value(MobileButtonRole::Right) -
           MobileControls::value(MobileButtonRole::Left);
}

}  // namespace

DriverInput readDriverInput(const VehicleSettings& settings, const DeviceAxes& axes) {
    DriverInput in;
    if (settings.controllerType == ControllerType::Keyboard) {
        in.throttle = std::clamp(axes.vertical, -1.f, 1.f);
        in.steer = std::clamp(axes.horizontal, -1.f, 1.f);
        in.handbrake = axes.handbrake;
        return in;
    }
    in.throttle = MobileControls::value(MobileButtonRole::Gas) -
                  MobileControls::value(MobileButtonRole::Brake);
    in.steer = mobileSteering(settings, axes);
    in.handbrake = MobileControls::value(MobileButtonRole::Handbrake) > 0.f;
    return in;
}

}  // namespace vehicle
