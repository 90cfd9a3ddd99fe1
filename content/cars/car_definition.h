#pragma once
// CarDefinition: everything a car template is made from. One per car of the roster.

#include <string>

#include "engine/core/math.h"
#include "vehicle/vehicle_def.h"

namespace content {

struct CarDefinition {
    std::string name = "Car";
    std::string tag = "Player";  // the level managers and cameras find the car by it
    float mass = 1200.f;         // kg, above 0
    float drag = 0.05f;          // the game's speed modes set 3, 1.5 or 1 in a level
    float angularDrag = 0.5f;
    engine::Vec3 centerOfMass{0.f, 0.45f, 0.f};  // car space; low keeps it on its wheels
    engine::Vec3 bodySize{1.8f, 1.f, 4.4f};      // the body's collision box, metres
    engine::Vec3 bodyCenter{0.f, 0.8f, 0.f};     // car space
    engine::Vec3 headlightPosition{0.f, 0.7f, 2.2f};
    vehicle::VehicleDef vehicle;  // wheels (model paths below the car), engine, steering
};

}  // namespace content
