/*
 * Turns an entity's local position, rotation and scale into world values by walking up the
 * parents, and turns world values back into local ones for storage. World getters recurse to the
 * root and cache nothing, so their cost grows with depth. World setters convert through the parent
 * and end in the local setters, which stamp the change with markMoved().
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/entity.h"

namespace engine {
namespace {
// One counter shared by all transforms, so a newer change has a higher stamp than any older one,
// whichever object it was made on.
unsigned long long gMoveCounter = 0;
}

void Transform::markMoved() {
    ownVersion_ = ++gMoveCounter;
}

unsigned long long Transform::version() const {
    unsigned long long v = ownVersion_;
    // The highest stamp in the chain wins. With the child at 5 and its parent at 3 this gives 5;
    // if the counter stands at 9 and the parent moves, it gives 10. Separate counters per object
    // would let the parent's step from 3 to 4 hide behind the 5.
    for (Entity* p = owner_.parent(); p; p = p->parent())
        v = std::max(v, p->transform().ownVersion_);
    return v;
}

void Transform::setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    markMoved();
}
void Transform::setLocalRotation(const Quat& q) {
    // Normalizing here stops rounding errors from building up when rotate() multiplies onto the
    // stored value again and again.
    localRotation_ = glm::normalize(q);
    markMoved();
}
void Transform::setLocalScale(const Vec3& s) {
    localScale_ = s;
    markMoved();
}

Mat4 Transform::localToWorld() const {
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // (5,0,0), the point (1,0,0) lands on (7,0,0).
    Mat4 local = glm::translate(Mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.f), localScale_);
    if (Entity* p = owner_.parent()) return p->transform().localToWorld() * local;
    return local;
}

Vec3 Transform::position() const {
    if (Entity* p = owner_.parent()) return p->transform().transformPoint(localPosition_);
    return localPosition_;
}

Quat Transform::rotation() const {
    if (Entity* p = owner_.parent()) return p->transform().rotation() * localRotation_;
    return localRotation_;
}

Vec3 Transform::lossyScale() const {
    // Multiplies per axis and ignores rotations, so it is approximate when a child is rotated
    // under an unevenly scaled parent.
    if (Entity* p = owner_.parent()) return p->transform().lossyScale() * localScale_;
    return localScale_;
}

void Transform::setPosition(const Vec3& p) {
    if (Entity* parent = owner_.parent())
        setLocalPosition(parent->transform().inverseTransformPoint(p));
    else
        setLocalPosition(p);
}

void Transform::setRotation(const Quat& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left. Under a
    // parent turned 30 degrees about Y, asking for 90 about Y stores 60.
    if (Entity* parent = owner_.parent())
        setLocalRotation(glm::inverse(parent->transform().rotation()) * q);
    else
        setLocalRotation(q);
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
    setPosition(p);
    setRotation(q);
}

Vec3 Transform::transformPoint(const Vec3& local) const {
    return Vec3(localToWorld() * Vec4(local, 1.f));
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocal() * Vec4(world, 1.f));
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 dir = target - position();
    // A target closer than about 1e-6 units gives no usable direction; the rotation and the
    // version stay as they were.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    Vec3 up = worldUp;
    // An up vector nearly parallel to dir (within about 0.8 degrees) cannot fix the roll. Looking
    // straight up with up (0,1,0) gives a dot of 1, so Z is used instead.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = Vec3(0.f, 0.f, 1.f);
    // Our objects look along +Z; quatLookAtLH points +Z at dir.
    setRotation(glm::quatLookAtLH(dir, up));
}

Transform* Transform::parent() const {
    Entity* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

std::size_t Transform::childCount() const {
    return owner_.children().size();
}

Transform* Transform::child(std::size_t index) const {
    Entity* c = owner_.child(index);
    return c ? &c->transform() : nullptr;
}

std::size_t Transform::siblingIndex() const {
    return owner_.siblingIndex();
}

}  // namespace engine
