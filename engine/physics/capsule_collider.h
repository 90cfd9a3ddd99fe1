#pragma once
// CapsuleCollider: a cylinder with round ends along one local axis. The height is the whole
// length, ends included; a height below twice the radius makes a ball.

#include "engine/physics/collider.h"

namespace engine {

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

struct CapsuleColliderDef {
    float radius = 0.5f;  // metres, above 0
    float height = 2.f;   // metres, ends included
    CapsuleAxis direction = CapsuleAxis::Y;
    Vec3 center{0.f};
    bool isTrigger = false;
    PhysicsMaterial material{};
};

class CapsuleCollider : public Collider {
  public:
    explicit CapsuleCollider(const CapsuleColliderDef& def = {});

    float radius() const { return radius_; }
    float height() const { return height_; }
    CapsuleAxis direction() const { return direction_; }
    void setSize(float radius, float height);

  protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool forBody) override;

  private:
    float radius_;
    float height_;
    CapsuleAxis direction_;
};

}  // namespace engine
