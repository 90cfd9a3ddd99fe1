/*
 * Takes a collider into its scene's physics world and out again. attach builds the shape, then
 * either hands it to the nearest body as a part or, for a trigger or a collider with no body,
 * wraps it in a collision object of its own; detach undoes whichever was done. A changed center or
 * trigger flag passes through refresh, which is a detach and an attach. world_ marks whether the
 * collider has joined, and both steps return early on it.
 */
#include "engine/physics/collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/strings.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

bool isLiveInHierarchy(const Entity& entity) {
    for (const Entity* e = &entity; e; e = e->parent())
        if (!e->activeInHierarchy() || e->isDestroyed()) return false;
    return true;
}

Collider::Collider(const ColliderSettings& settings) : settings_(settings) {}

// A collider still in the world leaves it here, as contact pairs hold raw pointers to it.
Collider::~Collider() {
    if (world_) detach(true);
}

void Collider::onEnable() {
    attach();
}

void Collider::onDisable() {
    detach(true);
}

void Collider::setTrigger(bool trigger) {
    if (settings_.isTrigger == trigger) return;
    settings_.isTrigger = trigger;
    refresh();
}

void Collider::setCenter(const Vec3& center) {
    settings_.center = center;
    refresh();
}

void Collider::setMaterial(const PhysicsMaterial& material) {
    settings_.material = material;
    // An own object takes the values in place; a part leaves it to its body. Outside a world they
    // wait for the next attach.
    if (object_) {
        object_->setFriction(material.friction);
        object_->setRestitution(material.restitution);
    } else if (body_) {
        body_->refreshShape();
    }
}

void Collider::refresh() {
    if (!world_) return;
    detach(false);
    attach();
}

Rigidbody* Collider::findBody() const {
    // Starts at the collider's own entity and passes over a Rigidbody that has no Bullet body.
    for (Entity* e = &entity(); e; e = e->parent())
        if (auto* rb = e->getComponent<Rigidbody>(); rb && rb->bulletBody()) return rb;
    return nullptr;
}

Vec3 Collider::worldCenter() const {
    return transform().transformPoint(settings_.center);
}

void Collider::attach() {
    if (world_ || isDestroyed()) return;
    PhysicsWorld& world = PhysicsWorld::of(entity().scene());
    Rigidbody* rb = findBody();
    const bool part = rb && !settings_.isTrigger;
    // The scale is made positive, since a mirrored entity would give negative sizes.
    shape_ = makeShape(glm::abs(transform().lossyScale()), part);
    // world_ is still null here, so a collider without a shape counts as not joined.
    if (!shape_) return;  // makeShape logged why
    world_ = &world;
    tag_ = PhysicsTag{};
    tag_.kind = PhysicsTag::Kind::Collider;
    tag_.collider = this;
    tag_.body = rb;
    tag_.trigger = settings_.isTrigger;
    tag_.layer = PhysicsLayers::valid(entity().layer());
    // Bullet keeps this raw pointer, so tag_ has to live as long as the shape.
    shape_->setUserPointer(&tag_);
    if (part) {
        rb->addPart(*this);
        return;
    }
    body_ = rb;  // a trigger below a body follows it
    makeOwnObject();
    world.addOwnObject(*this);
}

void Collider::detach(bool forgetContacts) {
    if (!world_) return;
    if (object_) {
        world_->removeOwnObject(*this);
        object_.reset();
    } else if (body_) {
        body_->removePart(*this);
    }
    if (forgetContacts) world_->forgetContacts(*this);
    body_ = nullptr;
    world_ = nullptr;
    // Freed last, because Bullet objects hold the shape by raw pointer.
    shape_.reset();
}

void Collider::makeOwnObject() {
    object_ = std::make_unique<btCollisionObject>();
    object_->setCollisionShape(shape_.get());
    object_->setUserPointer(&tag_);
    object_->setFriction(settings_.material.friction);
    object_->setRestitution(settings_.material.restitution);
    // CF_NO_CONTACT_RESPONSE makes Bullet report overlaps without pushing.
    int flags = settings_.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (body_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Kept awake, because Bullet skips pairs in which both objects are inactive.
        object_->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        object_->forceActivationState(ISLAND_SLEEPING);
    }
    object_->setCollisionFlags(flags);
    placeOwnObject();
}

void Collider::placeOwnObject() {
    const btTransform t = toBt(worldCenter(), transform().rotation());
    object_->setWorldTransform(t);
    object_->setInterpolationWorldTransform(t);
    // Records which version of the entity's pose Bullet now has.
    syncedVersion_ = transform().version();
}

const btCollisionObject* Collider::contactObject() const {
    if (object_) return object_.get();
    return body_ ? body_->bulletBody() : nullptr;
}

bool Collider::worldBounds(Vec3& min, Vec3& max) const {
    if (!inWorld()) return false;
    btVector3 lo, hi;
    if (object_) {
        shape_->getAabb(object_->getWorldTransform(), lo, hi);
    } else {
        const btTransform& bodyPose = body_->bulletBody()->getWorldTransform();
        // The cast relies on the body's shape being a compound.
        const auto* compound =
            static_cast<const btCompoundShape*>(body_->bulletBody()->getCollisionShape());
        btTransform local = btTransform::getIdentity();
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
            if (compound->getChildShape(i) == shape_.get()) local = compound->getChildTransform(i);
        shape_->getAabb(bodyPose * local, lo, hi);
    }
    min = toVec3(lo);
    max = toVec3(hi);
    return true;
}

}  // namespace engine
