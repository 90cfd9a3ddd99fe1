#pragma once
// Turns the driver's input into engine and brake demands (an automatic with auto-reverse):
// in Drive, forward throttle drives ahead, or brakes while the car still rolls backwards;
// back throttle brakes while it rolls ahead and reverses once it is nearly stopped. In
// Reverse, forward throttle drives backwards. Neutral never drives. The brake pedal always
// brakes and cuts the drive.

#include "vehicle/driver_input.h"

namespace vehicle {

enum class GearSelection { Drive = 0, Neutral = 1, Reverse = 2 };

struct DriveCommand {
    float drive = 0.f;  // 0..1 of the engine's torque, along direction
    float brake = 0.f;  // 0..1 of the brakes
    int direction = 1;  // 1 ahead, -1 reverse
};

/// Below this speed (km/h) the car counts as stopped for changing direction.
inline constexpr float kDirectionChangeSpeed = 1.5f;

/// forwardSpeed: km/h along the car's nose (negative rolling backwards); direction: the
/// direction of the last step.
DriveCommand computeDrive(const DriverInput& input, float forwardSpeed, GearSelection gear,
                          int direction);

}  // namespace vehicle
