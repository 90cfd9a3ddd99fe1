/*
 * Builds a Bullet box from the collider's size and the entity's scale, and rebuilds it when the
 * size changes.
 */
#include "engine/physics/box_collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/physics/bullet_math.h"

namespace engine {

BoxCollider::BoxCollider(const BoxColliderDef& def)
    : Collider({def.center, def.isTrigger, def.material}), size_(def.size) {}

void BoxCollider::setSize(const Vec3& size) {
    size_ = size;
    refresh();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const Vec3& scale, bool) {
    const Vec3 half = size_ * scale * 0.5f;
    // Written as a negated test so that NaN fails it too.
    if (!(half.x > 0.f && half.y > 0.f && half.z > 0.f)) {
        Log::error(
            cat("BoxCollider on ", entity().path(), ": the size must be above 0 on every axis"));
        return nullptr;
    }
    // A box 0.04 thick has a half of 0.02 on that axis and gets a margin of 0.01.
    auto shape = std::make_unique<btBoxShape>(toBt(half));
    // The margin lies inside the box; keep it smaller than thin boxes.
    shape->setMargin(std::min(0.04f, glm::min(half.x, glm::min(half.y, half.z)) * 0.5f));
    return shape;
}

}  // namespace engine
