#pragma once
// The test drive's looks: meshes, materials and lights for the entities buildTestDrive lays
// out (the lot and its markings, the wall, the crates, the car's body and wheels, its low
// beams), the sun, and a camera on the chase camera's entity. Entities are found by their
// names; a missing one is skipped. Calling it again changes nothing.

#include "engine/core/scene.h"

namespace content {

void dressTestDrive(engine::Scene& scene);

}  // namespace content
