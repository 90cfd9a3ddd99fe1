/*
 * Decides from the tags of two Bullet objects whether they may form a pair. The broadphase
 * callback only unwraps its proxies and asks objectsMayTouch.
 */
#include "engine/physics/overlap_filter.h"

#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_tag.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

bool isDynamic(const PhysicsTag& t) {
    return t.body && !t.body->isKinematic();
}

}  // namespace

bool objectsMayTouch(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicsTag* ta = tagOf(a);
    const PhysicsTag* tb = tagOf(b);
    if (!ta || !tb) return false;
    if (!PhysicsLayers::collide(ta->layer, tb->layer)) return false;
    if (ta->trigger && tb->trigger) return false;
    // A trigger's tag names the body it follows, so it never meets its own body.
    if (ta->body && ta->body == tb->body) return false;
    if (!ta->body && !tb->body) return false;
    // A kinematic body against a static wall gives false here, but against a static trigger it
    // gives true.
    if (!isDynamic(*ta) && !isDynamic(*tb)) return ta->trigger || tb->trigger;
    return true;
}

bool OverlapFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return objectsMayTouch(static_cast<const btCollisionObject*>(a->m_clientObject),
                           static_cast<const btCollisionObject*>(b->m_clientObject));
}

}  // namespace engine
