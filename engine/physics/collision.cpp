/*
 * Finds the other object's entity; with no rigidbody, collider must be non-null.
 */
#include "engine/physics/collision.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Entity& Collision::entity() const {
    return rigidbody ? rigidbody->entity() : collider->entity();
}

}  // namespace engine
