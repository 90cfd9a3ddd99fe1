/*
 * Compares the pairs touching after this step with those after the last one and turns the new ones
 * into callbacks. update fills current_ from Bullet's manifolds, records new pairs in enters_,
 * adds back pairs that are still close but lost their contacts, and makes the result previous_.
 * dispatch then delivers what enters_ holds. previous_ has to stay sorted between calls, because
 * lookups in it use binary search.
 */
#include "engine/physics/contact_tracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/overlap_filter.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// The deepest point of a manifold when it is closer than the touch distance.
const btManifoldPoint* touchingPoint(const btPersistentManifold& m, float touchDistance) {
    // Distances below 0 mean overlap. With a touch distance of 0.02, points at 0.01 and -0.03 give
    // the one at -0.03.
    const btManifoldPoint* best = nullptr;
    for (int i = 0; i < m.getNumContacts(); ++i) {
        const btManifoldPoint& p = m.getContactPoint(i);
        if (p.getDistance() < touchDistance && (!best || p.getDistance() < best->getDistance()))
            best = &p;
    }
    return best;
}

// The components a collider's events reach: its entity's, then its body's entity's.
template <class Fn>
void forEachReceiver(Collider& c, Fn&& fn) {
    auto deliver = [&](Entity& e) {
        if (e.isDestroying()) return;      // asked to be destroyed: no more callbacks
        auto components = e.components();  // a callback may add or remove components
        for (auto& comp : components) fn(*comp);
    };
    deliver(c.entity());
    // With the body on the same entity, its components would be told twice.
    if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->entity() != &c.entity())
        deliver(rb->entity());
}

// Velocities as the step began: what the two objects met with.
Vec3 velocityOf(const Collider& c) {
    Rigidbody* rb = c.attachedRigidbody();
    return rb ? rb->velocityBeforeStep() : Vec3(0.f);
}

void deliverCollision(Collider& self, Collider& other, const Vec3& point, const Vec3& normal) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    collision.thisCollider = &self;
    collision.point = point;
    collision.normal = normal;
    collision.relativeVelocity = velocityOf(self) - velocityOf(other);
    forEachReceiver(self, [&](Component& c) { c.notifyCollisionEnter(collision); });
}

void deliverTrigger(Collider& self, Collider& other) {
    forEachReceiver(self, [&](Component& c) { c.notifyTriggerEnter(other); });
}

}  // namespace

// (a, b) and (b, a) give the same key, so a pair matches whichever order Bullet lists it in.
ContactTracker::Key ContactTracker::keyOf(const Collider* a, const Collider* b) {
    return a < b ? Key{a, b} : Key{b, a};
}

void ContactTracker::update(btDispatcher& dispatcher, float touchDistance,
                            const PhysicsWorld& world) {
    current_.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* p = touchingPoint(m, touchDistance);
        if (!p) continue;
        // A part has no Bullet object of its own, so the point's child index is needed to tell
        // which part of the body touched.
        Collider* a = colliderOf(m.getBody0(), p->m_index0);
        Collider* b = colliderOf(m.getBody1(), p->m_index1);
        if (!a || !b || a == b || (a->isTrigger() && b->isTrigger())) continue;
        const Key key = keyOf(a, b);
        current_.push_back(key);
        // A pair not touching after the last step is new; Bullet's manifold order is
        // deterministic, so enters are too. Several manifolds of one pair give one enter.
        if (std::binary_search(previous_.begin(), previous_.end(), key)) continue;
        // enters_ may also hold pairs from earlier updates that dispatch has not delivered.
        if (std::any_of(enters_.begin(), enters_.end(),
                        [&](const Enter& e) { return e.key == key; }))
            continue;
        // The point is halfway between the two surfaces. The Refs let dispatch see that a collider
        // has gone.
        enters_.push_back({key, Ref<Collider>(a), Ref<Collider>(b),
                           toVec3((p->getPositionWorldOnA() + p->getPositionWorldOnB()) * 0.5f),
                           toVec3(p->m_normalWorldOnB)});
    }
    // Sorted and without duplicates before keepStillTouching, which searches it.
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
    keepStillTouching(touchDistance, world);
    previous_.swap(current_);
}

void ContactTracker::keepStillTouching(float touchDistance, const PhysicsWorld& world) {
    // Pairs added below go behind the sorted part, so the search stops at the old size.
    const std::size_t found = current_.size();
    for (const Key& k : previous_) {
        if (std::binary_search(current_.begin(), current_.begin() + found, k)) continue;
        // A pair the filter now refuses is let go even if it is still close.
        if (!objectsMayTouch(k.a->contactObject(), k.b->contactObject())) continue;
        auto d = world.contactDistance(*k.a, *k.b);
        if (d && *d < touchDistance) current_.push_back(k);
    }
    if (current_.size() != found) std::sort(current_.begin(), current_.end());
}

void ContactTracker::dispatch() {
    // Taken out first, so callbacks can add or forget enters without disturbing this loop.
    auto enters = std::move(enters_);
    enters_.clear();
    for (const Enter& e : enters) {
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        if (!a || !b) continue;
        // Read now, not when recorded, so a trigger flag changed since then counts.
        if (a->isTrigger() || b->isTrigger()) {
            deliverTrigger(*a, *b);
            deliverTrigger(*b, *a);
        } else {
            // For a as receiver, normalOnB already points from the other object to this one; b
            // gets it reversed.
            deliverCollision(*a, *b, e.point, e.normalOnB);
            deliverCollision(*b, *a, e.point, -e.normalOnB);
        }
    }
}

void ContactTracker::forget(const Collider& c) {
    // Erasing keeps the order, so previous_ can still be searched.
    std::erase_if(previous_, [&](const Key& k) { return k.a == &c || k.b == &c; });
    std::erase_if(enters_, [&](const Enter& e) { return e.key.a == &c || e.key.b == &c; });
}

bool ContactTracker::touching(const Collider& a, const Collider& b) const {
    return std::binary_search(previous_.begin(), previous_.end(), keyOf(&a, &b));
}

}  // namespace engine
