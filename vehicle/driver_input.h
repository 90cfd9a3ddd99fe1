#pragma once
// What the driver asks of the car in one physics step.

namespace vehicle {

struct DriverInput {
    /// -1..1. Forward: drives ahead, or brakes while rolling backwards. Back: brakes while
    /// rolling ahead, then reverses once nearly stopped.
    float throttle = 0.f;
    float brake = 0.f;  // 0..1, the brake pedal: always brakes, never reverses
    float steer = 0.f;  // -1 (full left) .. 1 (full right)
    bool handbrake = false;
};

}  // namespace vehicle
