/*
 * Finds the resting place by trial: the car is teleported to candidate distances along a level
 * line and the physics world is asked for the contact distance at each. A bisection narrows these
 * down to the farthest place found that still overlaps enough. Trials move the real car, so its
 * pose is read beforehand and put back if the search cannot start.
 */
#include "vehicle/car_placement.h"

#include <limits>

#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace vehicle {
namespace {

using engine::Vec3;

// Starts inverted, so the first bounds merged in replace both corners.
struct Box {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{-std::numeric_limits<float>::max()};
    Vec3 centre() const { return (min + max) * 0.5f; }
    float levelRadius() const {
        return glm::length(Vec3(max.x - min.x, 0.f, max.z - min.z)) * 0.5f;
    }
};

Box boundsOf(const engine::Rigidbody& car) {
    Box b;
    for (const engine::Collider* part : car.parts()) {
        Vec3 lo, hi;
        if (!part->worldBounds(lo, hi)) continue;
        b.min = glm::min(b.min, lo);
        b.max = glm::max(b.max, hi);
    }
    return b;
}

// Level unit vector from target to car. Within 1 mm the line has no usable direction, so the car's
// backward axis serves, then -Z if that is vertical.
Vec3 approachDirection(const engine::Rigidbody& car, const Vec3& targetCentre) {
    Vec3 d = car.transform().position() - targetCentre;
    d.y = 0.f;
    if (glm::length(d) < 1e-3f) d = -car.transform().forward();  // drive in nose first
    d.y = 0.f;
    return glm::length(d) < 1e-3f ? Vec3(0.f, 0.f, -1.f) : glm::normalize(d);
}

}  // namespace

bool placeAgainst(engine::Rigidbody& car, const engine::Collider& target, float depth) {
    engine::PhysicsWorld* world = car.world();
    Vec3 tmin, tmax;
    if (!world || car.parts().empty() || !target.worldBounds(tmin, tmax)) return false;
    const Box carBox = boundsOf(car);
    const Box targetBox{tmin, tmax};
    const Vec3 centre = targetBox.centre();
    const Vec3 along = approachDirection(car, centre);
    const engine::Quat heading = car.transform().rotation();
    const float height = car.transform().position().y;
    Vec3 offset = carBox.centre() - car.transform().position();  // body centre from the origin
    offset.y = 0.f;
    // The car's origin when its body's centre is `s` metres from the object's centre.
    auto originAt = [&](float s) {
        Vec3 p = centre + along * s - offset;
        p.y = height;
        return p;
    };
    // Only the first part is measured, though the bounds cover them all.
    const engine::Collider& probe = *car.parts().front();
    auto gapAt = [&](float s) {
        car.teleport(originAt(s), heading);
        auto d = world->contactDistance(probe, target);
        // No reported distance counts as separated.
        return d ? *d : std::numeric_limits<float>::max();
    };
    const Vec3 home = car.transform().position();
    float far = targetBox.levelRadius() + carBox.levelRadius() + 1.f;
    float near = 0.f;
    if (gapAt(near) > -depth || gapAt(far) <= -depth) {
        car.teleport(home, heading);
        return false;
    }
    // Near always overlaps by at least depth, far never does. With depth 0.02, a gap of -0.05
    // moves near outward and 0.01 pulls far in.
    for (int i = 0; i < 40; ++i) {
        const float mid = (near + far) * 0.5f;
        (gapAt(mid) <= -depth ? near : far) = mid;
    }
    car.teleport(originAt(near), heading);
    car.setVelocity(Vec3(0.f));
    car.setAngularVelocity(Vec3(0.f));
    return true;
}

}  // namespace vehicle
