/*
 * Runs one scene's Bullet world and keeps it in line with the entities. Colliders and bodies
 * register themselves in two lists, and step walks these to push poses in, advance Bullet and read
 * poses back. Contacts are gathered while stepping_ is set and their callbacks run after it is
 * cleared. Queries go straight to Bullet and use the tags to find the colliders.
 */
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// Two touching surfaces use the average of their friction and of their bounciness.
btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// Closest hit that honours the layer mask, triggers and an ignored body, and remembers
// which part of a compound it hit.
struct FilteredRay : btCollisionWorld::ClosestRayResultCallback {
    FilteredRay(const btVector3& from, const btVector3& to, const RaycastOptions& o)
        : ClosestRayResultCallback(from, to), options(o) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsTag* tag = tagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!tag) return false;
        if (tag->trigger && !options.hitTriggers) return false;
        // The tag of a trigger that follows the ignored body names that body too, so the ray skips
        // both.
        if (options.ignoreBody && tag->body == options.ignoreBody) return false;
        return (options.layerMask >> PhysicsLayers::valid(tag->layer)) & 1u;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // For a compound, Bullet puts the child's index in m_triangleIndex. It reports a hit only
        // when it is no farther than the closest so far, so part belongs to the hit that is kept.
        part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }

    // This is a reference, so the options must outlive the ray object; raycast uses both within
    // one call.
    const RaycastOptions& options;
    int part = -1;
};

struct ClosestDistance : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        best = std::min(best, p.getDistance());
        any = true;
        return 0;
    }
    btScalar best = BT_LARGE_FLOAT;
    bool any = false;
};

}  // namespace

// The members are built in declaration order, so the world receives finished parts and is
// destroyed before them.
PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())) {
    // These two callbacks are global in Bullet and hold for all its worlds in the process.
    gCalculateCombinedFrictionCallback = averageFriction;
    gCalculateCombinedRestitutionCallback = averageRestitution;
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    // Only moving objects need new bounds each step; static ones get them when moved.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(toBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave before their scene's world ends; any still here lose it.
    // Colliders go first, so no body hands its parts back to this world as it leaves.
    for (Rigidbody* b : bodies_)
        for (Collider* part : std::vector(b->parts_)) part->detach(true);
    // The loop walks a copy because detaching can take entries out of ownObjects_.
    for (Collider* c : std::vector(ownObjects_)) c->detach(true);
    // leaveWorld calls removeBody, which reorders bodies_, so this loop needs a copy as well.
    for (Rigidbody* b : std::vector(bodies_)) b->leaveWorld();
}

PhysicsWorld& PhysicsWorld::of(Scene& scene) {
    return scene.extension<PhysicsWorld>();
}

void PhysicsWorld::setGravity(const Vec3& g) {
    gravity_ = g;
    world_->setGravity(toBt(g));
    // Bullet's own setGravity skips sleeping bodies. This loop reaches them too, but does not wake
    // them.
    for (Rigidbody* b : bodies_) b->applyGravity();
}

void PhysicsWorld::setStepLength(float dt) {
    if (dt == stepLength_) return;
    stepLength_ = dt;
    // The Bullet damping that matches a drag depends on dt, so a new step length needs new
    // coefficients.
    for (Rigidbody* b : bodies_) b->applyDamping();
}

void PhysicsWorld::step(float dt) {
    // A nested call, for instance from a step action, returns here at once.
    if (dt <= 0.f || stepping_) return;
    stepping_ = true;
    setStepLength(dt);
    syncBeforeStep();
    // An action must not add or remove step actions from updateAction, as this loop is walking the
    // vector.
    for (btActionInterface* action : stepActions_) action->updateAction(world_.get(), dt);
    // With 0 substeps Bullet advances exactly once by dt, without saving up time or interpolating
    // poses.
    world_->stepSimulation(dt, 0, dt);
    syncAfterStep();
    contacts_.update(*dispatcher_, touchDistance, *this);
    ++stepCount_;
    stepping_ = false;
    contacts_.dispatch();
}

void PhysicsWorld::syncBeforeStep() {
    for (Rigidbody* b : bodies_) b->syncBeforeStep();
    for (Collider* c : ownObjects_) {
        if (c->body_) {
            c->placeOwnObject();  // triggers follow their body, teleports included
        } else if (c->transform().version() != c->syncedVersion_) {
            c->placeOwnObject();
            // Bounds are not refreshed for resting objects in the step, so a moved static collider
            // would keep colliding at its old place in the broadphase.
            world_->updateSingleAabb(c->object_.get());
        }
    }
}

void PhysicsWorld::syncAfterStep() {
    // Bodies write their new poses first, and the triggers are placed after that.
    for (Rigidbody* b : bodies_) b->syncAfterStep();
    for (Collider* c : ownObjects_)
        if (c->body_) c->placeOwnObject();
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance,
                                                const RaycastOptions& options) const {
    const float len = glm::length(direction);
    // The negated test also turns away a NaN distance, and the length test keeps the next line
    // from dividing by zero.
    if (len < 1e-8f || !(maxDistance > 0.f)) return std::nullopt;
    const Vec3 to = origin + direction / len * maxDistance;
    FilteredRay ray(toBt(origin), toBt(to), options);
    world_->rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    if (!ray.hasHit()) return std::nullopt;
    RaycastHit hit;
    hit.collider = colliderOf(ray.m_collisionObject, ray.part);
    hit.point = toVec3(ray.m_hitPointWorld);
    hit.normal = glm::normalize(toVec3(ray.m_hitNormalWorld));
    // The ray is maxDistance long whatever the length of direction: a fraction of 0.25 on a 20 m
    // ray is 5 m.
    hit.distance = ray.m_closestHitFraction * maxDistance;
    return hit;
}

std::optional<float> PhysicsWorld::contactDistance(const Collider& a, const Collider& b) const {
    const btCollisionObject* oa = a.contactObject();
    const btCollisionObject* ob = b.contactObject();
    // Equal pointers mean one shared Bullet object, as for two parts of a body, which has no
    // distance to itself.
    if (!oa || !ob || oa == ob) return std::nullopt;
    ClosestDistance result;
    result.m_closestDistanceThreshold = 0.05f;  // report near misses too, not only overlaps
    world_->contactPairTest(const_cast<btCollisionObject*>(oa), const_cast<btCollisionObject*>(ob),
                            result);
    if (!result.any) return std::nullopt;
    return result.best;
}

void PhysicsWorld::addStepAction(btActionInterface& action) {
    // Adding an action twice still runs it once per step, and a single remove takes it out.
    if (std::find(stepActions_.begin(), stepActions_.end(), &action) == stepActions_.end())
        stepActions_.push_back(&action);
}

void PhysicsWorld::removeStepAction(btActionInterface& action) {
    std::erase(stepActions_, &action);
}

void PhysicsWorld::addOwnObject(Collider& c) {
    c.slot_ = ownObjects_.size();
    ownObjects_.push_back(&c);
    // The filter callback decides the pairs; group and mask let everything through to it.
    world_->addCollisionObject(c.object_.get(), btBroadphaseProxy::AllFilter,
                               btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::removeOwnObject(Collider& c) {
    world_->removeCollisionObject(c.object_.get());
    // The last entry fills the gap, so removal needs no search: taking slot 1 of 4 moves the entry
    // from slot 3 to slot 1. List order is therefore not stable. The pointer check keeps an
    // outdated slot from removing another collider.
    if (c.slot_ < ownObjects_.size() && ownObjects_[c.slot_] == &c) {
        ownObjects_[c.slot_] = ownObjects_.back();
        ownObjects_[c.slot_]->slot_ = c.slot_;
        ownObjects_.pop_back();
    }
}

void PhysicsWorld::addBody(Rigidbody& b) {
    b.slot_ = bodies_.size();
    bodies_.push_back(&b);
    world_->addRigidBody(b.body_.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::removeBody(Rigidbody& b) {
    world_->removeRigidBody(b.body_.get());
    // Same swap with the last entry as in removeOwnObject.
    if (b.slot_ < bodies_.size() && bodies_[b.slot_] == &b) {
        bodies_[b.slot_] = bodies_.back();
        bodies_[b.slot_]->slot_ = b.slot_;
        bodies_.pop_back();
    }
}

// Returns a separate list, so the caller may detach the colliders while walking it. Parts of the
// compound are not in it, since they have no object of their own.
std::vector<Collider*> PhysicsWorld::followersOf(const Rigidbody& b) const {
    std::vector<Collider*> out;
    for (Collider* c : ownObjects_)
        if (c->body_ == &b) out.push_back(c);
    return out;
}

// The broadphase asks the filter when a pair is made, not for pairs it already holds. Removing the
// object drops its pairs, and adding it makes them anew.
void PhysicsWorld::refilter(btCollisionObject& object) {
    if (auto* body = btRigidBody::upcast(&object)) {
        world_->removeRigidBody(body);
        world_->addRigidBody(body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    } else {
        world_->removeCollisionObject(&object);
        world_->addCollisionObject(&object, btBroadphaseProxy::AllFilter,
                                   btBroadphaseProxy::AllFilter);
    }
}

void PhysicsWorld::shapeChanged(btCollisionObject& object) {
    // Without a broadphase handle the object is not in the world yet, so it has no bounds or pairs
    // to update.
    if (!object.getBroadphaseHandle()) return;
    world_->updateSingleAabb(&object);
    // Cached pairs hold collision algorithms chosen for the old shape; cleaning makes Bullet
    // create new ones.
    world_->getPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), dispatcher_.get());
}

}  // namespace engine
