/*
 * Drives one Bullet body from an entity's settings and pose. The settings live in def_ and survive
 * disabling, while the Bullet body exists only between onEnable and leaveWorld; setters store the
 * value and apply it if there is a body. Colliders become parts of one compound shape, and mass
 * properties follow each change to it. Bullet's origin is the centre of mass, so poses are
 * converted both ways. A version number tells poses written by code from those written by the
 * physics step.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/strings.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/drag.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Bodies below these speeds for two seconds go to sleep (m/s and rad/s).
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;

// The finite test also rejects NaN, which would spread through the whole simulation.
bool validMass(float m) {
    return std::isfinite(m) && m > 0.f;
}
bool validDrag(float d) {
    return std::isfinite(d) && d >= 0.f;
}

// Builds a multiplier per axis, 0 for frozen and 1 for free: freezing only y gives (1, 0, 1).
btVector3 factors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                  RigidbodyConstraints z) {
    return btVector3(hasConstraint(c, x) ? 0.f : 1.f, hasConstraint(c, y) ? 0.f : 1.f,
                     hasConstraint(c, z) ? 0.f : 1.f);
}

}  // namespace

Rigidbody::Rigidbody(const RigidbodyDef& def) : def_(def) {
    if (!validMass(def_.mass)) {
        Log::error(cat("A Rigidbody needs a mass above 0 (got ", def.mass, "); it uses 1 kg"));
        def_.mass = 1.f;
    }
    if (!validDrag(def_.drag) || !validDrag(def_.angularDrag)) {
        Log::error(cat("A Rigidbody needs drags of 0 or more (got ", def.drag, " and ",
                       def.angularDrag, "); it uses 0"));
        if (!validDrag(def_.drag)) def_.drag = 0.f;
        if (!validDrag(def_.angularDrag)) def_.angularDrag = 0.f;
    }
}

Rigidbody::~Rigidbody() {
    leaveWorld();
}

// --- Lifecycle ---------------------------------------------------------------------------

void Rigidbody::onEnable() {
    if (body_) return;
    world_ = &PhysicsWorld::of(entity().scene());
    compound_ = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(def_.mass, nullptr, compound_.get());
    body_ = std::make_unique<btRigidBody>(info);
    tag_ = PhysicsTag{};
    tag_.kind = PhysicsTag::Kind::Body;
    tag_.body = this;
    tag_.layer = PhysicsLayers::valid(entity().layer());
    // Bullet keeps the address of this member, so the component must stay at the same place in
    // memory while the body exists.
    body_->setUserPointer(&tag_);
    body_->setSleepingThresholds(kSleepLinear, kSleepAngular);
    // The pose is set before addBody, so the body enters the broadphase at its real place.
    pushPose(false);
    updateMassProperties();
    applyDamping();
    applyFactors();
    // Restores the velocities that leaveWorld saved or that were set while there was no body.
    if (!def_.isKinematic) {
        body_->setLinearVelocity(toBt(velocity_));
        body_->setAngularVelocity(toBt(angularVelocity_));
    }
    world_->addBody(*this);
    // Adding a body makes Bullet give it the world's gravity, so the body's own choice has to come
    // afterwards.
    applyGravity();
    // Colliders that went live before this body are standing alone, so they are moved over now.
    adoptColliders();
}

void Rigidbody::onDisable() {
    leaveWorld();
}

void Rigidbody::leaveWorld() {
    // Disabling and then destroying the component calls this twice; the second call stops here.
    if (!body_) return;
    velocity_ = toVec3(body_->getLinearVelocity());
    angularVelocity_ = toVec3(body_->getAngularVelocity());
    // Parts and following triggers are collected first, because detaching changes the lists they
    // come from.
    std::vector<Collider*> mine = parts_;
    for (Collider* c : world_->followersOf(*this)) mine.push_back(c);
    std::vector<bool> stays(mine.size());
    // Detaching needs the body, compound and world, so it comes before they are dropped. Whether a
    // collider stays live is noted now for the second loop.
    for (std::size_t i = 0; i < mine.size(); ++i) {
        stays[i] = mine[i]->enabled() && isLiveInHierarchy(mine[i]->entity());
        mine[i]->detach(!stays[i]);
    }
    world_->removeBody(*this);
    // The body points at the compound shape, so it is destroyed first.
    body_.reset();
    compound_.reset();
    world_ = nullptr;
    // Colliders that are still live become static (or join a body further up).
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (stays[i]) mine[i]->attach();
}

void Rigidbody::adoptColliders() {
    std::vector<Collider*> found;
    entity().getComponentsInChildren<Collider>(found);
    for (Collider* c : found) {
        // Leaves out colliders that are in no world, are already parts of or followers of this
        // body, or whose findBody names another one.
        if (!c->world_ || c->body_ == this || c->findBody() != this) continue;
        c->detach(false);
        c->attach();
    }
}

// --- Parts ---------------------------------------------------------------------------------

void Rigidbody::addPart(Collider& c) {
    // The part's pose relative to the centre of mass. With that centre at (0, -0.5, 0) and a
    // collider at the entity's origin, the part sits at (0, 0.5, 0).
    const btTransform local =
        entityToBody().inverse() * toBt(c.worldCenter(), c.transform().rotation());
    // The compound stores only a pointer; the collider still owns the shape and must remove it
    // here before destroying it.
    compound_->addChildShape(local, c.shape_.get());
    parts_.push_back(&c);
    c.body_ = this;
    c.tag_.body = this;
    c.tag_.layer = tag_.layer;
    // A Bullet object has a single friction and restitution, so the first part's material counts
    // for the whole body and later parts do not change it.
    if (parts_.size() == 1) {
        body_->setFriction(c.material().friction);
        body_->setRestitution(c.material().restitution);
    }
    updateMassProperties();
    world_->shapeChanged(*body_);
}

void Rigidbody::removePart(Collider& c) {
    compound_->removeChildShape(c.shape_.get());
    std::erase(parts_, &c);
    updateMassProperties();
    world_->shapeChanged(*body_);
}

void Rigidbody::refreshShape() {
    if (!body_) return;
    // Detaching and attaching again recomputes each part's offset. The copy is needed because
    // parts_ changes meanwhile.
    for (Collider* c : std::vector(parts_)) {
        c->detach(false);
        c->attach();
    }
}

// --- Settings ------------------------------------------------------------------------------

void Rigidbody::setMass(float mass) {
    // A bad value leaves the old mass in force, unlike the constructor, which falls back to 1 kg.
    if (!validMass(mass)) {
        Log::error(cat("Rigidbody on ", entity().path(), ": mass must be above 0, not ", mass));
        return;
    }
    def_.mass = mass;
    updateMassProperties();
}

void Rigidbody::setDrag(float drag) {
    if (!validDrag(drag)) {
        Log::error(cat("Rigidbody on ", entity().path(), ": drag must be 0 or more, not ", drag));
        return;
    }
    def_.drag = drag;
    applyDamping();
}

void Rigidbody::setAngularDrag(float drag) {
    if (!validDrag(drag)) {
        Log::error(
            cat("Rigidbody on ", entity().path(), ": angular drag must be 0 or more, not ", drag));
        return;
    }
    def_.angularDrag = drag;
    applyDamping();
}

void Rigidbody::setUseGravity(bool on) {
    def_.useGravity = on;
    applyGravity();
}

void Rigidbody::setKinematic(bool kinematic) {
    if (def_.isKinematic == kinematic) return;
    def_.isKinematic = kinematic;
    if (!body_) return;
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    // Bullet derives a kinematic body's velocity from the gap between its interpolation pose and
    // its current one. Closing the gap keeps the switch from producing a false velocity.
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
    body_->setInterpolationLinearVelocity(btVector3(0, 0, 0));
    body_->setInterpolationAngularVelocity(btVector3(0, 0, 0));
    // This sets the kinematic flag, which Bullet reads when refilter adds the body again, so it
    // must come first.
    updateMassProperties();
    // Dynamic and kinematic bodies meet different things: let the filter look again.
    world_->refilter(*body_);
    for (Collider* c : world_->followersOf(*this)) world_->refilter(*c->object_);
    applyGravity();
    if (!kinematic) body_->activate(true);
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
    def_.constraints = constraints;
    if (!body_) return;
    applyFactors();
    // Bullet applies the factors to forces, not to a velocity already there, so motion along newly
    // frozen axes is removed by hand.
    body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
    body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
    body_->activate(true);
}

void Rigidbody::setCenterOfMass(const Vec3& local) {
    def_.centerOfMass = local;
    if (!body_) return;
    // A new centre moves the body's origin, so both the pose and the part offsets must change;
    // doing only one would shift the shapes against the entity.
    pushPose(false);
    refreshShape();
}

void Rigidbody::updateMassProperties() {
    if (!body_) return;
    btVector3 inertia(0, 0, 0);
    if (def_.isKinematic) {
        // Zero mass means that no force or contact can push the body.
        body_->setMassProps(0, inertia);
    } else {
        // Bullet estimates a compound's inertia from its bounding box. An empty compound has no
        // useful box, and zero inertia would stop the body from turning, so a 6 kg body without
        // parts gets 1 on each axis.
        if (compound_->getNumChildShapes() > 0)
            compound_->calculateLocalInertia(def_.mass, inertia);
        else
            inertia = btVector3(1, 1, 1) * (def_.mass / 6.f);  // a unit cube's
        body_->setMassProps(def_.mass, inertia);
    }
    // Refreshes the world-space tensor, which addTorque reads.
    body_->updateInertiaTensor();
    applyKinematicFlags();
}

void Rigidbody::applyKinematicFlags() {
    // Setting a mass of 0 makes Bullet mark the body static, so that flag is cleared along with
    // the kinematic one.
    int flags = body_->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (def_.isKinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // A sleeping kinematic body would get no velocity from its moves. The force variant is
        // used because the plain setter cannot leave DISABLE_DEACTIVATION again.
        body_->forceActivationState(DISABLE_DEACTIVATION);
    } else if (body_->getActivationState() != ISLAND_SLEEPING) {
        body_->forceActivationState(def_.canSleep ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    }
    body_->setCollisionFlags(flags);
}

void Rigidbody::applyDamping() {
    if (!body_) return;
    const float dt = world_->stepLength();
    // Drag 1 with steps of 0.02 s gives about 0.63, and Bullet's (1 - 0.63)^0.02 is then the 1 /
    // 1.02 of the drag law.
    body_->setDamping(bulletDamping(def_.drag, dt), bulletDamping(def_.angularDrag, dt));
}

void Rigidbody::applyFactors() {
    using C = RigidbodyConstraints;
    const C c = def_.constraints;
    body_->setLinearFactor(factors(c, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body_->setAngularFactor(factors(c, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
}

void Rigidbody::applyGravity() {
    if (!body_) return;
    const int flags = body_->getFlags();
    if (def_.useGravity) {
        // While the flag is set, Bullet's world does not overwrite the body's gravity; clearing it
        // lets the world's value in again.
        body_->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(toBt(world_->gravity()));
    } else {
        body_->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
}

// --- Motion --------------------------------------------------------------------------------

Vec3 Rigidbody::velocity() const {
    return body_ ? toVec3(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(const Vec3& v) {
    if (!body_) {
        velocity_ = v;
        return;
    }
    // A kinematic body takes its velocity from its moves, so a value set here is dropped.
    if (def_.isKinematic) return;
    body_->setLinearVelocity(toBt(v) * body_->getLinearFactor());
    body_->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
    return body_ ? toVec3(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
    if (!body_) {
        angularVelocity_ = w;
        return;
    }
    if (def_.isKinematic) return;
    body_->setAngularVelocity(toBt(w) * body_->getAngularFactor());
    body_->activate(true);
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    // Without a body the push is lost, whereas setVelocity would keep its value for the next
    // enable.
    if (!body_ || def_.isKinematic) return;
    const btVector3 f = toBt(force);
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Forces add up until the next step uses them. An acceleration of 2 on 1000 kg becomes
            // a force of 2000, so the mass cancels out.
            body_->applyCentralForce(f * def_.mass);
            break;
        case ForceMode::Impulse:
            body_->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Changes the velocity at once, whatever the mass. The factor is applied here because
            // setLinearVelocity ignores it.
            body_->setLinearVelocity(body_->getLinearVelocity() + f * body_->getLinearFactor());
            break;
    }
    // Bullet does not advance a sleeping body, so it has to be woken for the push to show.
    body_->activate(true);
}

void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) {
    if (!body_ || def_.isKinematic) return;
    const btVector3 t = toBt(torque);
    // Bullet stores only the inverse tensor, so it is inverted back. A kinematic body's is zero
    // and has no inverse, but such bodies have already returned.
    const btMatrix3x3 inertia = body_->getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            body_->applyTorque(inertia * t);
            break;
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + t * body_->getAngularFactor());
            break;
    }
    body_->activate(true);
}

void Rigidbody::teleport(const Vec3& position, const Quat& rotation) {
    transform().setPositionAndRotation(position, rotation);
    // Places the body at once and gives a kinematic one no velocity from the jump. Without a body
    // only the entity moves, and onEnable picks the pose up.
    if (body_) pushPose(false);
}

void Rigidbody::movePosition(const Vec3& position) {
    transform().setPosition(position);
    // The body moves at the next step. If it is kinematic, the distance counts as velocity: 0.1 m
    // in a 0.02 s step is 5 m/s, which it passes on to what it touches.
    moveRequested_ = true;
}

void Rigidbody::moveRotation(const Quat& rotation) {
    transform().setRotation(rotation);
    moveRequested_ = true;
}

bool Rigidbody::isSleeping() const {
    return body_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
    if (body_) body_->activate(true);
}

// --- Pose sync -----------------------------------------------------------------------------

btTransform Rigidbody::entityToBody() const {
    const Quat r = transform().rotation();
    // The offset turns with the entity but is not scaled.
    return toBt(transform().position() + r * def_.centerOfMass, r);
}

void Rigidbody::pushPose(bool withVelocity) {
    const btTransform t = entityToBody();
    body_->setWorldTransform(t);
    // Without the interpolation pose reset, a kinematic body gets the velocity of the move.
    if (!withVelocity) body_->setInterpolationWorldTransform(t);
    if (!def_.isKinematic) body_->activate(true);
    // There is no handle yet when onEnable calls this before addBody.
    if (body_->getBroadphaseHandle()) world_->bullet().updateSingleAabb(body_.get());
    syncedVersion_ = transform().version();
}

void Rigidbody::pullPose() {
    const btTransform& t = body_->getWorldTransform();
    const Quat r = toQuat(t.getRotation());
    // Undoes entityToBody: the rotated offset is taken off to get from the centre of mass to the
    // entity's origin.
    transform().setPositionAndRotation(toVec3(t.getOrigin()) - r * def_.centerOfMass, r);
    // Noting the version marks this write as the body's own. Otherwise the next step would take it
    // for a move by code, push it back and wake the body.
    syncedVersion_ = transform().version();
}

void Rigidbody::syncBeforeStep() {
    // Only a requested move of a kinematic body carries velocity; other changes to the transform
    // act as teleports.
    if (transform().version() != syncedVersion_) pushPose(moveRequested_ && def_.isKinematic);
    // Cleared even when nothing was pushed, so an old request cannot turn a later teleport into a
    // move.
    moveRequested_ = false;
    // Taken before the step actions and the solver change the velocity.
    velocityBeforeStep_ = toVec3(body_->getLinearVelocity());
}

void Rigidbody::syncAfterStep() {
    // A kinematic body follows its entity, and a sleeping one has not moved, so neither has a pose
    // to write back.
    if (!def_.isKinematic && body_->isActive()) pullPose();
}

}  // namespace engine
