#pragma once
// Collider: a shape on an entity that takes part in physics.
//
// A collider with no Rigidbody on its entity or above it is static: it never moves by
// itself, and moving its entity moves it at the next physics step. A collider below a
// Rigidbody is a part of that body (its pose relative to the body is read when it joins;
// call refresh() after moving or resizing it). A trigger never pushes anything: it reports
// onTriggerEnter, once, when another collider starts to overlap it; below a Rigidbody it
// follows the body.
//
// Contacts and trigger entries reach the components of the collider's entity and, when the
// collider belongs to a body on another entity, the components of the body's entity too.
// Colliders join the physics world of their entity's scene when enabled, leave it when
// disabled. The entity's layer and scale are read when it joins.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/physics_tag.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// Settings every collider shares.
struct ColliderSettings {
    Vec3 center{0.f};  // offset of the shape from the entity, in the entity's space
    bool isTrigger = false;
    PhysicsMaterial material{};
};

class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger() const { return settings_.isTrigger; }
    void setTrigger(bool trigger);
    const Vec3& center() const { return settings_.center; }
    void setCenter(const Vec3& center);
    const PhysicsMaterial& material() const { return settings_.material; }
    void setMaterial(const PhysicsMaterial& material);

    /// The body this collider is a part of, or that this trigger follows; null when static.
    Rigidbody* attachedRigidbody() const { return body_; }
    /// True while the collider is in a physics world.
    bool inWorld() const { return world_ != nullptr && shape_ != nullptr; }
    /// World-space box around the collider; false while it is not in a world.
    bool worldBounds(Vec3& min, Vec3& max) const;
    /// The Bullet object of a static collider or trigger; null for a body's part.
    btCollisionObject* bulletObject() const { return object_.get(); }
    /// The object contacts with this collider are reported on (its own, or its body's).
    const btCollisionObject* contactObject() const;

    /// Rebuilds the shape and its place from the current settings, scale and pose.
    void refresh();

  protected:
    explicit Collider(const ColliderSettings& settings);

    /// The Bullet shape for the current settings at this scale; null (logged) when the
    /// settings cannot make one. forBody: the shape becomes part of a moving body.
    virtual std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool forBody) = 0;

    void onEnable() override;
    void onDisable() override;

  private:
    friend class Rigidbody;
    friend class PhysicsWorld;

    void attach();
    /// Leaves the world. Keeping the contacts lets a collider that re-joins at once (a
    /// refresh, a body handing it back) go on touching without a new enter.
    void detach(bool forgetContacts);
    Rigidbody* findBody() const;
    void makeOwnObject();
    void placeOwnObject();
    Vec3 worldCenter() const;

    ColliderSettings settings_;
    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // static collider or trigger
    PhysicsTag tag_;
    unsigned long long syncedVersion_ = 0;  // transform version last pushed to Bullet
    std::size_t slot_ = 0;                  // index in the world's list of own objects
};

/// True while the entity and all its parents are active and not being destroyed.
bool isLiveInHierarchy(const Entity& entity);

}  // namespace engine
