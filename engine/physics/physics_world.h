#pragma once
// PhysicsWorld: the Bullet world of one scene (a scene extension, made on first use).
//
// step(dt), run by the PhysicsModule at every fixed step after the components' onFixedStep:
//   1. poses that code changed since the last step go to Bullet (teleports, kinematic moves,
//      moved static colliders);
//   2. the step actions run (a car's suspension and tyres push its body), then Bullet
//      advances one step of dt, so velocities read after a step are the bodies' own;
//   3. moving bodies write their poses back to their entities; triggers follow their bodies;
//   4. touching pairs are read once and compared with the last step's (ContactTracker);
//   5. the enter callbacks run.
// Callbacks may move, disable or destroy objects; the world is not stepping then.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/overlap_filter.h"
#include "engine/physics/physics_layers.h"

class btCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;
class btActionInterface;

namespace engine {

class Collider;
class Rigidbody;
class Scene;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0.f};
    Vec3 normal{0.f};
    float distance = 0.f;
};

struct RaycastOptions {
    std::uint32_t layerMask = kDefaultRaycastLayers;
    bool hitTriggers = false;
    const Rigidbody* ignoreBody = nullptr;  // e.g. a car's own body for its wheel rays
};

class PhysicsWorld {
  public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of a scene (made on first use).
    static PhysicsWorld& of(Scene& scene);

    /// One physics step; see the order above. dt <= 0 does nothing.
    void step(float dt);
    std::uint64_t stepCount() const { return stepCount_; }
    /// The step length the drag law is set for (the last step's dt).
    float stepLength() const { return stepLength_; }

    Vec3 gravity() const { return gravity_; }
    void setGravity(const Vec3& g);

    /// Contacts closer than this count as touching (metres).
    float touchDistance = 0.01f;

    /// The first collider the ray meets within maxDistance.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      const RaycastOptions& options = {}) const;
    /// Smallest contact distance between two colliders' objects at their current poses
    /// (negative: overlapping); nullopt when they are more than 5 cm apart.
    std::optional<float> contactDistance(const Collider& a, const Collider& b) const;

    /// Work that runs in every step after the poses went to Bullet and before it advances.
    /// The action must stay alive until it is removed.
    void addStepAction(btActionInterface& action);
    void removeStepAction(btActionInterface& action);

    const ContactTracker& contacts() const { return contacts_; }
    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t ownObjectCount() const { return ownObjects_.size(); }
    btDiscreteDynamicsWorld& bullet() { return *world_; }

  private:
    friend class Collider;
    friend class Rigidbody;

    void addOwnObject(Collider& c);
    void removeOwnObject(Collider& c);
    void addBody(Rigidbody& b);
    void removeBody(Rigidbody& b);
    /// Re-inserts the object so the broadphase filter sees its new kind (kinematic switch).
    void refilter(btCollisionObject& object);
    void shapeChanged(btCollisionObject& object);
    void forgetContacts(const Collider& c) { contacts_.forget(c); }
    std::vector<Collider*> followersOf(const Rigidbody& b) const;
    void syncBeforeStep();
    void syncAfterStep();
    void setStepLength(float dt);

    Scene& scene_;
    std::unique_ptr<btCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    OverlapFilter filter_;
    ContactTracker contacts_;
    std::vector<Collider*> ownObjects_;  // static colliders and triggers
    std::vector<Rigidbody*> bodies_;
    std::vector<btActionInterface*> stepActions_;
    Vec3 gravity_{0.f, -9.81f, 0.f};
    float stepLength_ = 0.02f;
    std::uint64_t stepCount_ = 0;
    bool stepping_ = false;
};

}  // namespace engine
