#pragma once
// Plan geometry of a level: turned rectangles (footprints) and their overlap, used by the
// checker, the route planner and the map.

#include <array>
#include <vector>

#include "content/levels/level_data.h"

namespace content {

/// A rectangle on the plan: centre, half extents along its own axes, heading in degrees.
struct Footprint {
    engine::Vec2 centre{0.f};
    engine::Vec2 half{0.5f};  // half width (its x), half length (its z)
    float heading = 0.f;

    std::array<engine::Vec2, 4> corners() const;
    bool contains(engine::Vec2 p) const;
};

/// Unit vector of a heading: 0 is +z (plan y), 90 is +x.
engine::Vec2 headingVector(float degrees);
/// True when the two rectangles overlap (separating axes).
bool overlaps(const Footprint& a, const Footprint& b);
Footprint footprintOf(const Obstacle& o);
Footprint footprintOf(const ParkingBay& bay);
/// The height of the obstacle's top above the ground floor.
float obstacleTop(const Obstacle& o);
/// True when the obstacle stands in the way of a car driving at floor height y (its body
/// from y + 0.25 to y + 2 m); floors and ramps never do.
bool blocksAtHeight(const Obstacle& o, float y);

}  // namespace content
