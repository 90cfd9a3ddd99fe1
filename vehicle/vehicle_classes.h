#pragma once
// Registers the car package's classes with the class registry, so the console and scene
// bindings can read their fields and call their operations. Safe to call more than once.

namespace vehicle {

void registerVehicleClasses();

}  // namespace vehicle
