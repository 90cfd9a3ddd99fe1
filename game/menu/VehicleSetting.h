#pragma once
// VehicleSetting: the showroom's record of one car (one per car index): its model, the
// materials the colour picker paints, its lights and its door pivots.

#include <memory>
#include <string>

#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

namespace game {

struct VehicleSetting {
    std::string name = "Car 1";                 // display name (not shown anywhere)
    engine::Ref<engine::Entity> vehicle;        // the showroom model
    std::shared_ptr<engine::Material> ringMat;  // rim material painted by the picker
    std::shared_ptr<engine::Material> bodyMat;  // body material painted by the picker
    engine::Ref<engine::Entity> lights;
    engine::Vec3 doorAxle{0.f, 45.f, 0.f};  // the open left door's rotation; the right negated
    engine::Ref<engine::Entity> leftDoor, rightDoor;  // the door pivots
};

}  // namespace game
