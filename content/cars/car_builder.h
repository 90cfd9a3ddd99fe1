#pragma once
// The one car builder: from a roster entry (content/cars/car_roster.h) it makes the
// garage's showroom model and the level's drivable car template alike, so the car a player
// picks in the garage is the car that drives in the level.
//
// A level scene fills its level manager's `playercars` with
//     manager.playercars = content::rosterCarTemplates();
// so that `playercars` [i] is car i of the garage.

#include <vector>

#include "content/cars/car_definition.h"
#include "content/cars/car_model.h"
#include "content/cars/car_roster.h"
#include "engine/core/scene.h"

namespace content {

/// The drivable car's physics and running gear for the roster entry: its mass, handling and
/// four wheels at the model's wheel places (front or rear drive, or all four).
CarDefinition carDefinitionFor(const CarSpec& car);

/// The garage's model of the car: a new entity named name under parent, wheels on y = 0.
CarModel buildGarageCar(engine::Scene& scene, const CarSpec& car, const std::string& name,
                        engine::Entity* parent = nullptr);

/// A parked car of a level (scenery): the same looks in two draws, nothing that moves.
CarModel buildParkedCar(engine::Scene& scene, const CarSpec& car, const std::string& name,
                        engine::Entity* parent = nullptr);

/// The level's template of the car: tag "Player", rigid body, vehicle controller and the same
/// model as in the garage; the low beams under Lights/LowBeam, off at first. A customisable
/// car also carries the in-level styling of its stored decal, rim and paint choice.
engine::Blueprint carTemplate(const CarSpec& car, const std::vector<engine::Vec4>& paints = {});

/// One template per roster car, by car index (the bundled roster when none is given).
std::vector<engine::Blueprint> rosterCarTemplates(const CarRoster& roster = bundledCarRoster());

}  // namespace content
