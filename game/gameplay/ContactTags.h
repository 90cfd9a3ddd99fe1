#pragma once
// Which object a trigger or collision contact counts as: the collider's own object when it
// carries the tag, else the object of the rigid body it belongs to (a car's tag sits on its
// root, its colliders on the children).

#include <string_view>

#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace game {

inline engine::Entity* taggedObject(engine::Collider& other, std::string_view tag) {
    if (other.entity().tag() == tag) return &other.entity();
    if (engine::Rigidbody* body = other.attachedRigidbody())
        if (body->entity().tag() == tag) return &body->entity();
    return nullptr;
}

}  // namespace game
