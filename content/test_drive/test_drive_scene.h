#pragma once
// "TestDrive": a flat lot to try a car on, and the stage of the driving tests.
//
//   Lot          the ground, 80 m square, its top at y = 0
//   <car 0>      the garage's first car (tag "Player") at the origin, facing +z, with a
//                TestDriveProbe that logs its trigger entries and collisions
//   ParkingSpot  a trigger (tag "Comple") straight ahead, 12..17 m
//   Wall         a low wall (tag "isfailed") straight ahead at 30 m
//   CrateLeft, CrateRight, CrateBack   crates (tag "isfailed") around the start
//   DrivingDisplay  the on-screen driving controls (wheel, pedals, gear, camera buttons)
//   Main Camera  a chase camera on the car with the five camera angles
//   OrbitCamera  the follow and orbit views, drawn while orbiting

#include "engine/core/scene.h"

namespace content {

void buildTestDrive(engine::Scene& scene);

/// The build-list entry: reachable by the name "TestDrive".
engine::SceneEntry testDriveSceneEntry();

}  // namespace content
