#pragma once
// A route the autopilot drives: moves in one direction each (forward or reverse), as
// rear-axle poses about every quarter metre.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace content {

struct RoutePose {
    engine::Vec2 position{0.f};  // rear axle, plan x and z
    float heading = 0.f;         // radians, 0 along +z, growing toward +x
};

struct RouteMove {
    int direction = 1;             // 1 forward, -1 reverse
    std::vector<RoutePose> poses;  // from the move's start to its end
    float y = 0.f;                 // the floor it ends on
    float fromY = 0.f;             // the floor its leg starts on
    std::size_t leg = 0;           // the route hint it heads for (the bay after the last)
};

struct Route {
    std::vector<RouteMove> moves;
    std::string failure;  // why no route was found; empty when found
    bool found() const { return failure.empty() && !moves.empty(); }
    float length() const;
    int reversals() const;
};

}  // namespace content
