#pragma once
// Collision: what onCollisionEnter receives when two colliders start touching.

#include "engine/core/math.h"

namespace engine {

class Collider;
class Entity;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;      // the other object's collider
    Rigidbody* rigidbody = nullptr;    // the other object's body; null for a static collider
    Collider* thisCollider = nullptr;  // the receiver's own collider in this contact
    Vec3 point{0.f};                   // where they touch, world space
    Vec3 normal{0.f};                  // unit normal pointing from the other object to this one
    Vec3 relativeVelocity{0.f};        // this object's velocity minus the other's as they met

    /// The other object: its body's entity when it has one, else its collider's entity.
    Entity& entity() const;
};

}  // namespace engine
