/*
 * Answers whether a car fits at a place, for the floor heights of one leg. The constructor sorts
 * the level's obstacles once into surfaces to drive on and solids to keep off. The queries use
 * only those two lists, asking first whether the shape rests on a surface and then whether it hits
 * a solid.
 */
#include "content/autopilot/free_space.h"

#include <cmath>

namespace content {
namespace {

using engine::Vec2;

// Heights closer than this count as one floor: a surface at 0.3 serves a leg on the ground, one at
// 0.4 does not.
constexpr float kSameHeight = 0.35f;

bool near(float a, float b) {
    return std::abs(a - b) < kSameHeight;
}

// Half the diagonal, the radius of a circle that holds the footprint however it is turned: halves
// of 3 and 4 give 5.
float reachOf(const Footprint& f) {
    return glm::length(f.half);
}

}  // namespace

FreeSpace::FreeSpace(const LevelData& level, const CarGeometry& car, std::vector<float> heights,
                     float margin)
    : car_(car), margin_(margin), halfGround_(level.size * 0.5f), heights_(std::move(heights)) {
    for (const float h : heights_) groundFloor_ = groundFloor_ || near(h, 0.f);
    auto atSomeHeight = [&](auto test) {
        for (const float h : heights_)
            if (test(h)) return true;
        return false;
    };
    for (const Obstacle& o : level.obstacles) {
        const Footprint f = footprintOf(o);
        if (o.kind == ObstacleKind::Floor) {
            // A floor at another height is dropped altogether, being neither surface nor solid.
            if (atSomeHeight([&](float h) { return near(o.pose.y, h); })) floors_.push_back(f);
        } else if (o.kind == ObstacleKind::Ramp) {
            // Driven on only by a leg from one of its ends to the other.
            const bool climbs = atSomeHeight([&](float h) { return near(o.pose.y, h); }) &&
                                atSomeHeight([&](float h) { return near(o.pose.y + o.size.y, h); });
            // A ramp from 0 to 3 is a surface for heights {0, 3}, but a solid for {0} alone.
            if (climbs)
                floors_.push_back(f);
            else
                solids_.push_back({f, reachOf(f)});
        } else if (atSomeHeight([&](float h) { return blocksAtHeight(o, h); })) {
            solids_.push_back({f, reachOf(f)});
        }
    }
}

Footprint FreeSpace::footprintAt(const RoutePose& pose) const {
    const Vec2 along{std::sin(pose.heading), std::cos(pose.heading)};
    return {pose.position + along * car_.rearAxleToCentre,
            Vec2(car_.width * 0.5f + margin_, car_.length * 0.5f + margin_),
            glm::degrees(pose.heading)};
}

bool FreeSpace::onSurface(Vec2 p) const {
    const bool onGround = std::abs(p.x) <= halfGround_.x && std::abs(p.y) <= halfGround_.y;
    if (groundFloor_ && onGround) return true;
    for (const Footprint& f : floors_)
        if (f.contains(p)) return true;
    return false;
}

bool FreeSpace::hits(const Footprint& f, float reach) const {
    for (const Solid& s : solids_) {
        // Shapes whose circles do not meet cannot overlap, which spares distant solids the exact
        // test.
        if (glm::length(s.shape.centre - f.centre) > s.reach + reach) continue;
        if (overlaps(s.shape, f)) return true;
    }
    return false;
}

bool FreeSpace::isFree(const RoutePose& pose) const {
    const Footprint f = footprintAt(pose);
    // Each corner may rest on a different surface, so the car can straddle the seam between a
    // floor and a ramp.
    for (const Vec2& c : f.corners())
        if (!onSurface(c)) return false;
    if (!onSurface(f.centre)) return false;
    return !hits(f, reachOf(f));
}

bool FreeSpace::isOpenAt(Vec2 point) const {
    if (!onSurface(point)) return false;
    const float r = car_.width * 0.5f;
    // A square of half side r reaches r times the root of 2, about 1.414, so 1.42 covers its
    // corners.
    return !hits({point, Vec2(r), 0.f}, r * 1.42f);
}

}  // namespace content
