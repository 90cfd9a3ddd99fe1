#pragma once
// Plans the autopilot's route through a level: from the car's start, through the level's
// route hints in order, into the bay, for the car's footprint and turning circle, with
// forward and reverse moves. Each leg is a hybrid-A* search over rear-axle poses: arcs at
// five steering settings each way, costed by length (reverse dearer), each change of
// direction and of steering, and guided by the shortest open distance to the leg's end.

#include "content/autopilot/car_geometry.h"
#include "content/autopilot/route.h"
#include "content/levels/level_data.h"

namespace content {

struct RoutePlanSettings {
    float margin = 0.12f;        // kept clear round the car's body, metres
    int maxExpansions = 400000;  // per leg
};

/// The route from the level's start. On failure, Route::failure says which leg failed.
Route planRoute(const LevelData& level, const CarGeometry& car, const RoutePlanSettings& = {});
/// The route from a rear-axle pose on floor height y (a new plan after the car strayed),
/// through the hints from `nextHint` on, into the bay.
Route planRouteFrom(const LevelData& level, const CarGeometry& car, const RoutePose& from, float y,
                    std::size_t nextHint, const RoutePlanSettings& = {});

/// The rear-axle pose of a car whose body centre stands at the plan pose.
RoutePose rearAxlePose(const LevelPose& bodyPose, const CarGeometry& car);

}  // namespace content
