/*
 * Builds a Bullet capsule along the chosen local axis from the radius, the full height and the
 * entity's scale.
 */
#include "engine/physics/capsule_collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {

CapsuleCollider::CapsuleCollider(const CapsuleColliderDef& def)
    : Collider({def.center, def.isTrigger, def.material}),
      radius_(def.radius),
      height_(def.height),
      direction_(def.direction) {}

void CapsuleCollider::setSize(float radius, float height) {
    radius_ = radius;
    height_ = height;
    refresh();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const Vec3& scale, bool) {
    const int axis = static_cast<int>(direction_);
    const float along = scale[axis];
    // A capsule is round, so the larger of the two cross scales sets the radius. For Y, axis 1,
    // these are scale[2] and scale[0].
    const float across = glm::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float r = radius_ * across;
    if (!(r > 0.f) || !(height_ >= 0.f) || axis < 0 || axis > 2) {
        Log::error(cat("CapsuleCollider on ", entity().path(),
                       ": the radius must be above 0 and the height 0 or more"));
        return nullptr;
    }
    // Bullet wants the length between the end balls' centers. At scale 1, radius 0.5 and height 2
    // give 1; height 0.6 would give -0.4 and is raised to 0, a ball.
    const float middle = glm::max(0.f, height_ * along - 2.f * r);
    switch (direction_) {
        case CapsuleAxis::X:
            return std::make_unique<btCapsuleShapeX>(r, middle);
        case CapsuleAxis::Z:
            return std::make_unique<btCapsuleShapeZ>(r, middle);
        // Bullet's plain btCapsuleShape already lies along Y.
        case CapsuleAxis::Y:
            break;
    }
    return std::make_unique<btCapsuleShape>(r, middle);
}

}  // namespace engine
