#pragma once
// FreeSpace: where a car may stand on one leg of a route, at the floor heights the leg is
// driven on. A pose is free when the car's footprint (with a margin) keeps off every
// obstacle standing at those heights, stays on the ground or on a floor at those heights,
// and touches a ramp only when the leg climbs it.

#include <vector>

#include "content/autopilot/car_geometry.h"
#include "content/autopilot/route.h"
#include "content/levels/level_data.h"
#include "content/levels/level_geometry.h"

namespace content {

class FreeSpace {
  public:
    /// heights: the floor heights the leg is driven on (one, or both ends of a ramp).
    FreeSpace(const LevelData& level, const CarGeometry& car, std::vector<float> heights,
              float margin);

    /// The car's footprint (with the margin) at a rear-axle pose.
    Footprint footprintAt(const RoutePose& pose) const;
    bool isFree(const RoutePose& pose) const;
    /// True when a point (a car's centre) may be driven over with half the car's width clear
    /// around it, for the route's distance estimate.
    bool isOpenAt(engine::Vec2 point) const;
    engine::Vec2 groundMin() const { return -halfGround_; }
    engine::Vec2 groundMax() const { return halfGround_; }

  private:
    struct Solid {
        Footprint shape;
        float reach;  // radius of the circle round it
    };
    bool onSurface(engine::Vec2 p) const;
    bool hits(const Footprint& f, float reach) const;

    CarGeometry car_;
    float margin_;
    engine::Vec2 halfGround_;
    std::vector<float> heights_;
    std::vector<Solid> solids_;
    std::vector<Footprint> floors_;  // raised surfaces at the heights (floors, ramps climbed)
    bool groundFloor_ = false;       // the leg is driven on the ground (height 0)
};

}  // namespace content
