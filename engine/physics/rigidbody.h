#pragma once
// Rigidbody: makes an entity move under physics. Its shape is every collider on its entity
// and below it (down to the next Rigidbody); triggers among them follow the body.
//
// Physics writes the body's pose to the entity after each step; moving the entity by code
// teleports the body at the next step (kinematic bodies: movePosition/moveRotation move it
// with a velocity, so it pushes what it meets). Velocities, forces and the settings below
// take effect at once. Drag is the per-step damping of drag.h.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physics_tag.h"
#include "engine/physics/rigidbody_constraints.h"

class btRigidBody;
class btCompoundShape;
class btTransform;

namespace engine {

class Collider;
class PhysicsWorld;

struct RigidbodyDef {
    float mass = 1.f;           // kg, above 0
    float drag = 0.f;           // linear damping, 0 or more
    float angularDrag = 0.05f;  // angular damping, 0 or more
    bool useGravity = true;
    bool isKinematic = false;  // moved only by code; pushes dynamic bodies, is not pushed
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    Vec3 centerOfMass{0.f};  // in the entity's space
    bool canSleep = true;    // false: never deactivates (cars)
};

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
  public:
    explicit Rigidbody(const RigidbodyDef& def = {});
    ~Rigidbody() override;

    float mass() const { return def_.mass; }
    /// Refused (logged) unless above 0 and finite.
    void setMass(float mass);
    float drag() const { return def_.drag; }
    void setDrag(float drag);
    float angularDrag() const { return def_.angularDrag; }
    void setAngularDrag(float drag);
    bool useGravity() const { return def_.useGravity; }
    void setUseGravity(bool on);
    bool isKinematic() const { return def_.isKinematic; }
    /// Kinematic: stops at once and moves only by code. Back to dynamic: wakes up at rest.
    void setKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return def_.constraints; }
    /// Frozen axes stop at once and stay; released axes move again from the next step.
    void setConstraints(RigidbodyConstraints constraints);
    const Vec3& centerOfMass() const { return def_.centerOfMass; }
    void setCenterOfMass(const Vec3& local);

    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    /// The velocity as the last step began (what a contact of that step was hit with).
    Vec3 velocityBeforeStep() const { return velocityBeforeStep_; }
    Vec3 angularVelocity() const;  // radians per second, world axes
    void setAngularVelocity(const Vec3& w);
    /// Applies for the coming step (Force, Acceleration) or at once (Impulse, VelocityChange).
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    /// Moves the entity and the body there at once, velocities kept (placing a car).
    void teleport(const Vec3& position, const Quat& rotation);
    /// Kinematic bodies: where the body is at the next step, reached with a velocity.
    void movePosition(const Vec3& position);
    void moveRotation(const Quat& rotation);

    bool isSleeping() const;
    void wakeUp();
    /// Re-reads the parts' poses and shapes (after moving or resizing a part).
    void refreshShape();

    btRigidBody* bulletBody() const { return body_.get(); }
    PhysicsWorld* world() const { return world_; }
    const std::vector<Collider*>& parts() const { return parts_; }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    friend class Collider;
    friend class PhysicsWorld;

    void addPart(Collider& collider);
    void removePart(Collider& collider);
    void adoptColliders();
    void leaveWorld();
    void updateMassProperties();
    void applyDamping();
    void applyFactors();
    void applyGravity();
    void applyKinematicFlags();
    btTransform entityToBody() const;
    void pushPose(bool withVelocity);  // entity -> Bullet
    void pullPose();                   // Bullet -> entity
    void syncBeforeStep();
    void syncAfterStep();

    RigidbodyDef def_;
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> parts_;
    PhysicsTag tag_;
    Vec3 velocity_{0.f};         // kept while there is no Bullet body
    Vec3 angularVelocity_{0.f};  // kept while there is no Bullet body
    Vec3 velocityBeforeStep_{0.f};
    unsigned long long syncedVersion_ = 0;
    bool moveRequested_ = false;  // movePosition/moveRotation since the last step
    std::size_t slot_ = 0;        // index in the world's list of bodies
};

}  // namespace engine
