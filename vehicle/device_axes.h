#pragma once
// DeviceAxes: the driving axes the platform's input layer writes every frame (keys or a game
// controller for the keyboard type, the accelerometer's tilt for the mobile type).

namespace vehicle {

struct DeviceAxes {
    float vertical = 0.f;    // -1 (back / brake) .. 1 (forward / gas)
    float horizontal = 0.f;  // -1 (left) .. 1 (right)
    bool handbrake = false;
    float tilt = 0.f;  // device roll, -1 (left) .. 1 (right)
    /// The tilt comes from a real accelerometer (not the keys or a stick standing in).
    bool tiltFromAccelerometer = false;

    static DeviceAxes& instance();
};

}  // namespace vehicle
