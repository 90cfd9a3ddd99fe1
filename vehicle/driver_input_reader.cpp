#include "vehicle/driver_input_reader.h"

#include <algorithm>

#include "vehicle/mobile_controls.h"

namespace vehicle {
namespace {

float onScreenSteering(const VehicleSettings& s) {
    if (s.useSteeringWheel) return MobileControls::steeringWheelInput();
    return MobileControls::value(MobileButtonRole::Right) -
           MobileControls::value(MobileButtonRole::Left);
}

float mobileSteering(const VehicleSettings& s, const DeviceAxes& axes) {
    if (s.useAccelerometer) return std::clamp(axes.tilt * s.tiltSensitivity, -1.f, 1.f);
    return onScreenSteering(s);
}

float pedals() {
    return MobileControls::value(MobileButtonRole::Gas) -
           MobileControls::value(MobileButtonRole::Brake);
}

}  // namespace

DriverInput readDriverInput(const VehicleSettings& settings, const DeviceAxes& axes) {
    DriverInput in;
    const bool handbrakeButton = MobileControls::value(MobileButtonRole::Handbrake) > 0.f;
    if (settings.controllerType == ControllerType::Keyboard) {
        // A desktop: the keys and the controller drive, and the on-screen controls work
        // under the mouse or a touch screen too. Tilt steers there only from a real
        // accelerometer: without one the keys or the stick stand in for it, which the
        // horizontal axis already reads.
        const float screen = !settings.useAccelerometer   ? onScreenSteering(settings)
                             : axes.tiltFromAccelerometer ? mobileSteering(settings, axes)
                                                          : 0.f;
        in.throttle = std::clamp(axes.vertical + pedals(), -1.f, 1.f);
        in.steer = std::clamp(axes.horizontal + screen, -1.f, 1.f);
        in.handbrake = axes.handbrake || handbrakeButton;
        return in;
    }
    in.throttle = pedals();
    in.steer = mobileSteering(settings, axes);
    in.handbrake = handbrakeButton;
    return in;
}

}  // namespace vehicle
