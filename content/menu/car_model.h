#pragma once
// A car's model made from its roster entry: a body and a cabin (boxes), four wheels
// (cylinders) with their rims, headlights and the two door pivots, in the roster's colours.
// Shared by the garage showroom and the level scenes.

#include <memory>
#include <string>

#include "content/menu/car_roster.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"

namespace content {

struct CarModel {
    engine::Entity* root = nullptr;
    std::shared_ptr<engine::Material> bodyMaterial;  // body paint
    std::shared_ptr<engine::Material> rimMaterial;   // shared by the four rims
    engine::Entity* lights = nullptr;                // the headlights, hidden at first
    engine::Entity* leftDoor = nullptr;              // door pivots at the front hinges
    engine::Entity* rightDoor = nullptr;
};

/// Builds the model under parent (or as a root), named name, centred on its footprint with
/// its wheels on the ground (y = 0) and its nose along +Z.
CarModel buildCarModel(engine::Scene& scene, const CarSpec& car, const std::string& name,
                       engine::Entity* parent = nullptr);

}  // namespace content
