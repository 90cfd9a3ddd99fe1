/*
 * Builds the Bullet sphere for a ball collider from its radius and the largest of the three
 * scales, and calls refresh after the radius changes.
 */
#include "engine/physics/sphere_collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {

SphereCollider::SphereCollider(const SphereColliderDef& def)
    : Collider({def.center, def.isTrigger, def.material}), radius_(def.radius) {}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    refresh();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const Vec3& scale, bool) {
    const float r = radius_ * glm::max(scale.x, glm::max(scale.y, scale.z));
    // Written as a negation so a NaN radius is refused too; radius 0.5 under scale (1, 2, 3)
    // passes as 1.5.
    if (!(r > 0.f)) {
        Log::error(cat("SphereCollider on ", entity().path(), ": the radius must be above 0"));
        return nullptr;
    }
    return std::make_unique<btSphereShape>(r);
}

}  // namespace engine
