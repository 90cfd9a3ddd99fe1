#pragma once
// Car templates from car definitions.
//
// A car is built as:
//   <name>           tag from the definition, layer Vehicle: Rigidbody, VehicleController
//     Body           the body's collision box (and, later, its mesh)
//     Wheels/<each>  one visual per wheel, at the paths the wheel definitions name
//     Lights/LowBeam the low-beam headlights, shown while they are on

#include <string>

#include "content/cars/car_definition.h"
#include "engine/core/scene.h"

namespace content {

/// Why the definition cannot make a drivable car, or empty when it can.
std::string carDefinitionProblem(const CarDefinition& def);

/// The template of the car. A bad definition is rejected with an error log line naming the
/// car and the problem, and gives an empty template (instantiating it builds nothing).
engine::Blueprint buildCarBlueprint(const CarDefinition& def);

}  // namespace content
