#pragma once
// BoxCollider: a box of the given size around the collider's center.

#include "engine/physics/collider.h"

namespace engine {

struct BoxColliderDef {
    Vec3 size{1.f};  // full edge lengths, metres, each above 0
    Vec3 center{0.f};
    bool isTrigger = false;
    PhysicsMaterial material{};
};

class BoxCollider : public Collider {
  public:
    explicit BoxCollider(const BoxColliderDef& def = {});

    const Vec3& size() const { return size_; }
    void setSize(const Vec3& size);

  protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool forBody) override;

  private:
    Vec3 size_;
};

}  // namespace engine
