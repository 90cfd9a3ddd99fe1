#pragma once
// The tagged user pointer on every Bullet object and shape the engine makes: it leads back
// from Bullet's contacts and ray hits to the Collider and Rigidbody components.
//
// A static collider or a trigger has its own Bullet object, tagged with the collider. A
// rigid body is one Bullet object with a compound shape, tagged with the body; each part of
// the compound is a collider's shape, tagged with that collider.

#include <cstdint>

class btCollisionObject;

namespace engine {

class Collider;
class Rigidbody;

struct PhysicsTag {
    static constexpr std::uint32_t kMagic = 0x50524b54u;  // "PRKT"
    enum class Kind : std::uint8_t { Collider, Body };

    std::uint32_t magic = kMagic;
    Kind kind = Kind::Collider;
    Collider* collider = nullptr;  // the collider (Kind::Collider)
    Rigidbody* body = nullptr;     // the body this object is, or follows (null: static)
    int layer = 0;                 // the layer the broadphase filters by
    bool trigger = false;
};

/// The tag of a Bullet object made by the engine, or nullptr for anything else.
const PhysicsTag* tagOf(const btCollisionObject* object);
/// The collider a contact or ray hit belongs to. For a body, childIndex is the compound
/// part Bullet reports; an out-of-range index falls back to the first part.
Collider* colliderOf(const btCollisionObject* object, int childIndex);

}  // namespace engine
