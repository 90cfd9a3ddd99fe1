#pragma once
// Transform: an entity's place in its parent's space, and the parent-child hierarchy.
// World values are derived from the chain of parents on demand.

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Entity;

class Transform {
  public:
    explicit Transform(Entity& owner) : owner_(owner) {}

    Entity& entity() const { return owner_; }

    // Local space (relative to the parent).
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& p);
    void setLocalRotation(const Quat& q);
    void setLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const { return eulerDegreesFromQuat(localRotation_); }
    void setLocalEulerAngles(const Vec3& degrees) {
        setLocalRotation(quatFromEulerDegrees(degrees));
    }

    // World space.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(const Vec3& p);
    void setRotation(const Quat& q);
    Vec3 eulerAngles() const { return eulerDegreesFromQuat(rotation()); }
    void setEulerAngles(const Vec3& degrees) { setRotation(quatFromEulerDegrees(degrees)); }
    void setPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 right() const { return rotation() * kRight; }
    Mat4 localToWorld() const;
    Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;

    void translate(const Vec3& worldDelta) { setPosition(position() + worldDelta); }
    /// Rotates by Euler degrees about the object's own axes.
    void rotate(const Vec3& degrees) {
        setLocalRotation(localRotation_ * quatFromEulerDegrees(degrees));
    }
    void lookAt(const Vec3& worldTarget, const Vec3& worldUp = kUp);

    Transform* parent() const;
    std::size_t childCount() const;
    Transform* child(std::size_t index) const;
    std::size_t siblingIndex() const;

    /// Bumped on every change of this transform or an ancestor's; lets caches notice moves.
    unsigned long long version() const;

  private:
    friend class Entity;
    void markMoved();

    Entity& owner_;
    Vec3 localPosition_{0.f};
    Quat localRotation_{1.f, 0.f, 0.f, 0.f};
    Vec3 localScale_{1.f};
    unsigned long long ownVersion_ = 0;
};

}  // namespace engine
