/*
 * Finds the way from a Bullet object back to the engine's components through its user pointer.
 * colliderOf builds on tagOf and, for a body, goes one level down to the tag on the compound's
 * part.
 */
#include "engine/physics/physics_tag.h"

#include <btBulletCollisionCommon.h>

namespace engine {
namespace {

// The magic number is read through the pointer, so a non-null user pointer must lead to live,
// readable memory.
const PhysicsTag* checked(const void* pointer) {
    auto* tag = static_cast<const PhysicsTag*>(pointer);
    return tag && tag->magic == PhysicsTag::kMagic ? tag : nullptr;
}

}  // namespace

const PhysicsTag* tagOf(const btCollisionObject* object) {
    return object ? checked(object->getUserPointer()) : nullptr;
}

Collider* colliderOf(const btCollisionObject* object, int childIndex) {
    const PhysicsTag* tag = tagOf(object);
    if (!tag) return nullptr;
    if (tag->kind == PhysicsTag::Kind::Collider) return tag->collider;
    const btCollisionShape* shape = object->getCollisionShape();
    if (!shape || shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return nullptr;
    auto* compound = static_cast<const btCompoundShape*>(shape);
    const int parts = compound->getNumChildShapes();
    if (parts == 0) return nullptr;
    // A ray hit without shape information arrives as -1 and so becomes part 0.
    if (childIndex < 0 || childIndex >= parts) childIndex = 0;
    const PhysicsTag* part = checked(compound->getChildShape(childIndex)->getUserPointer());
    return part ? part->collider : nullptr;
}

}  // namespace engine
