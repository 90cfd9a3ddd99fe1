/*
 * Turns the poses and sizes of a level into rectangles on the plan and tests them against each
 * other. It rests on one pair of axes: headingVector gives the direction of a rectangle's length,
 * and the width direction is derived from it. overlaps compares the corners of two rectangles
 * along those axes, while blocksAtHeight looks at heights alone.
 */
#include "content/levels/level_geometry.h"

#include <algorithm>
#include <cmath>

namespace content {

using engine::Vec2;

Vec2 headingVector(float degrees) {
    const float r = glm::radians(degrees);
    return {std::sin(r), std::cos(r)};
}

std::array<Vec2, 4> Footprint::corners() const {
    const Vec2 along = headingVector(heading);  // the rectangle's z
    // At heading 0 this is (1, 0); at 90, where along is (1, 0), it is (0, -1).
    const Vec2 across{along.y, -along.x};       // its x (to the right)
    const Vec2 a = along * half.y, c = across * half.x;
    return {centre + a + c, centre + a - c, centre - a - c, centre - a + c};
}

bool Footprint::contains(Vec2 p) const {
    const Vec2 along = headingVector(heading);
    const Vec2 across{along.y, -along.x};
    const Vec2 d = p - centre;
    return std::abs(glm::dot(d, across)) <= half.x && std::abs(glm::dot(d, along)) <= half.y;
}

namespace {

// True when the projections of both rectangles on axis do not overlap.
bool separatedOn(const Vec2& axis, const std::array<Vec2, 4>& a, const std::array<Vec2, 4>& b) {
    float aMin = 1e30f, aMax = -1e30f, bMin = 1e30f, bMax = -1e30f;
    for (const Vec2& p : a) {
        aMin = std::min(aMin, glm::dot(p, axis));
        aMax = std::max(aMax, glm::dot(p, axis));
    }
    for (const Vec2& p : b) {
        bMin = std::min(bMin, glm::dot(p, axis));
        bMax = std::max(bMax, glm::dot(p, axis));
    }
    // Touching counts as apart: spans of 0 to 2 and 2 to 4 give true.
    return aMax <= bMin || bMax <= aMin;
}

}  // namespace

bool overlaps(const Footprint& a, const Footprint& b) {
    const auto ca = a.corners(), cb = b.corners();
    for (const Footprint* f : {&a, &b}) {
        const Vec2 along = headingVector(f->heading);
        // For two rectangles these four axes are enough: one gap proves them apart, and no gap
        // proves that they overlap.
        if (separatedOn(along, ca, cb) || separatedOn({along.y, -along.x}, ca, cb)) return false;
    }
    return true;
}

Footprint footprintOf(const Obstacle& o) {
    return {o.pose.position, {o.size.x * 0.5f, o.size.z * 0.5f}, o.pose.heading};
}

Footprint footprintOf(const ParkingBay& bay) {
    return {bay.pose.position, bay.size * 0.5f, bay.pose.heading};
}

float obstacleTop(const Obstacle& o) {
    return o.pose.y + o.size.y;
}

bool blocksAtHeight(const Obstacle& o, float y) {
    if (isDrivingSurface(o.kind)) return false;
    // At y 0 a kerb 0.15 high blocks, while a wall with its base at 3 is overhead and does not.
    return o.pose.y < y + 2.2f && obstacleTop(o) > y + 0.05f;
}

}  // namespace content
