#pragma once
// ContactTracker: turns Bullet's contact manifolds into enter events.
//
// After each step it reads the set of collider pairs that touch (a contact point closer than
// the touch distance), once, so the set is stable within the step. Bullet drops the contact
// cache of a compound part the moment the two boxes' bounds part by a hair (a car resting
// against a wall); a pair that touched and has no contacts any more is therefore measured
// again and stays touching while it is still within the touch distance. A pair in this set that
// was not in the previous step's set is an enter: a collision enter for two solid colliders,
// a trigger enter when one is a trigger. Events are kept until dispatch(), which runs after
// the step, so callbacks never see Bullet mid-step. A collider that leaves the world is
// forgotten, so touching it again later is a new enter.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class btDispatcher;

namespace engine {

class Collider;
class PhysicsWorld;

class ContactTracker {
  public:
    /// Reads the touching pairs after a step and records the new ones.
    void update(btDispatcher& dispatcher, float touchDistance, const PhysicsWorld& world);
    /// Delivers the recorded enters to the components (collision and trigger callbacks).
    void dispatch();
    /// Drops every pair with this collider (it left the world).
    void forget(const Collider& collider);

    /// Pairs touching after the last step.
    std::size_t touchingCount() const { return previous_.size(); }
    bool touching(const Collider& a, const Collider& b) const;

  private:
    struct Key {
        const Collider* a;
        const Collider* b;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Enter {
        Key key;
        Ref<Collider> a, b;
        Vec3 point;
        Vec3 normalOnB;  // points from b toward a
    };
    static Key keyOf(const Collider* a, const Collider* b);
    void keepStillTouching(float touchDistance, const PhysicsWorld& world);

    std::vector<Key> previous_;
    std::vector<Key> current_;
    std::vector<Enter> enters_;
};

}  // namespace engine
