#pragma once
// SphereCollider: a ball around the collider's center (scaled by the largest axis scale).

#include "engine/physics/collider.h"

namespace engine {

struct SphereColliderDef {
    float radius = 0.5f;  // metres, above 0
    Vec3 center{0.f};
    bool isTrigger = false;
    PhysicsMaterial material{};
};

class SphereCollider : public Collider {
  public:
    explicit SphereCollider(const SphereColliderDef& def = {});

    float radius() const { return radius_; }
    void setRadius(float radius);

  protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool forBody) override;

  private:
    float radius_;
};

}  // namespace engine
