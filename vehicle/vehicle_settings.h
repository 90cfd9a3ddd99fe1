#pragma once
// The car package's global settings: how the player's car is controlled.

namespace vehicle {

enum class ControllerType { Keyboard = 0, Mobile = 1 };

struct VehicleSettings {
    /// Keyboard: the device axes (keys, game controller). Mobile: the on-screen controls.
    ControllerType controllerType = ControllerType::Keyboard;
    /// Mobile: steer with the on-screen steering wheel.
    bool useSteeringWheel = true;
    /// Mobile: steer by tilting the device (takes precedence over the wheel). With both
    /// flags off, the left and right buttons steer.
    bool useAccelerometer = false;
    /// Steering from tilt: tilt (-1..1) times this, clamped to -1..1.
    float tiltSensitivity = 2.f;

    static VehicleSettings& instance();
};

}  // namespace vehicle
