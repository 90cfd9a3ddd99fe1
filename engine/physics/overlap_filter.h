#pragma once
// Which pairs of Bullet objects the broadphase lets through to contact generation:
//   - both objects must be the engine's (tagged), on layers that collide;
//   - never two parts of one body, never two triggers;
//   - at least one of them moves (a body, or a trigger following one);
//   - two objects that are not dynamic (static, kinematic) meet only when one is a trigger.

#include <btBulletCollisionCommon.h>

namespace engine {

class OverlapFilter : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

/// The same rule for two tagged objects (used by the filter and by queries).
bool objectsMayTouch(const btCollisionObject* a, const btCollisionObject* b);

}  // namespace engine
