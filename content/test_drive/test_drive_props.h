#pragma once
// The test drive's animated props (see test_drive_props.cpp):
//   BarrierPost/BarrierArm, BarrierZone   a barrier that lifts once (animationControl)
//   LiftZone                              a turntable bay that holds the car (playMyAnim)
//   SignPole/Sign                         a spinning parking sign (rot)

#include "engine/core/scene.h"

namespace content {

void buildTestDriveProps(engine::Scene& scene);

}  // namespace content
