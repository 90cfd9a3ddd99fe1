#pragma once
// The looks of a car, made from its roster entry: the shell (painted body, glass, trim and
// lamp lenses), two doors on their hinges, the four wheels (a tyre and a holder with the
// five rim designs, one shown), the decals of a customisable car and the lamps that light.
// The garage's showroom model and the level's car are dressed by the same call.
//
// Below the car's root (nose along +Z, the ground at y = groundY):
//   Shell                 the painted body; Shell/Details: glass, trim and lenses
//   Doors/Left, Right     door pivots at the front edge of the front doors (showroom)
//   Decals/<k>            decal k of the car's decal list (customisable cars)
//   Wheels/FrontLeft, …   Tyre on the wheel itself; Rims with the children Rim0 … Rim4
//   Lights/LowBeam        spot lights and glowing lenses, hidden until switched on

#include <memory>
#include <vector>

#include "content/cars/car_roster.h"
#include "engine/core/entity.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace content {

inline constexpr const char* kWheelPaths[4] = {"Wheels/FrontLeft", "Wheels/FrontRight",
                                               "Wheels/RearLeft", "Wheels/RearRight"};
inline constexpr const char* kLowBeamPath = "Lights/LowBeam";

struct CarModel {
    engine::Entity* root = nullptr;
    engine::MeshRenderer* bodyRenderer = nullptr;    // the painted body
    std::shared_ptr<engine::Material> bodyMaterial;  // its paint
    std::shared_ptr<engine::Material> rimMaterial;   // shared by every rim of the car
    engine::Entity* lights = nullptr;                // Lights/LowBeam, hidden at first
    engine::Entity* leftDoor = nullptr;              // door pivots at the front hinges
    engine::Entity* rightDoor = nullptr;
    std::vector<engine::Entity*> decals;      // decal k of the car's list; one shown
    std::vector<engine::Entity*> rimHolders;  // the four wheels' holders of the 5 rims
};

/// What the model is for: the showroom's (doors that open), a driven car's (doors shut,
/// wheels that turn, decals, rims and lamps), or a parked car's (two draws: the painted body
/// and everything else; no parts to switch).
enum class CarLook { Showroom, Driven, Parked };

/// Dresses root as the car: wheel centres at y = groundY + the wheel radius, axles at
/// ±wheelbase / 2 along Z.
CarModel dressCarModel(engine::Entity& root, const CarSpec& car, float groundY = 0.f,
                       CarLook look = CarLook::Showroom);

/// Where the centre of wheel i (kWheelPaths order) sits, ground at y = groundY.
engine::Vec3 wheelCentre(const CarSpec& car, int i, float groundY = 0.f);

}  // namespace content
