/*
 * Maintains the entity tree and turns changes of active state into engine calls for the
 * components. A parent's child list or the scene's root list holds each placed entity by shared
 * pointer, while parent_ is a plain back pointer, so moves must update both sides. setActive and
 * setParent end in refreshActive, which compares the cached hierarchy flag with its new value and
 * walks down the subtree only where it changed.
 */
#include "engine/core/entity.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {
namespace {
void setSceneRecursive(Entity& e, Scene* scene, void (*setter)(Entity&, Scene*)) {
    setter(e, scene);
    for (auto& c : e.children()) setSceneRecursive(*c, scene, setter);
}
}  // namespace

Entity::Entity(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Entity::~Entity() = default;

void Entity::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : scene_->isLoaded());
}

// A branch whose result is unchanged is cut off here: when a parent goes inactive, a child that
// was already off returns at once and its subtree gets no second round of calls.
void Entity::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !destroyed_;
    if (now == activeInHierarchy_) return;
    // Stored before the callbacks run, so that they see the new state and a nested setActive
    // compares against it.
    activeInHierarchy_ = now;
    Engine& engine = scene_->engine();
    auto comps = components_;  // callbacks may add components
    for (auto& c : comps) {
        // The nested call has already dealt with the components, so going on would apply an
        // outdated state.
        if (activeInHierarchy_ != now) break;  // a callback flipped us again
        if (now) {
            if (c->enabled_) engine.componentActivated(*c);
        } else {
            engine.sleep(*c);
            engine.routines().stopAll(c.get());
        }
    }
    // Copied because callbacks may reparent children. They are given the member rather than now,
    // so they follow the latest state after a nested flip.
    auto kids = children_;
    for (auto& k : kids) k->refreshActive(activeInHierarchy_);
}

Entity* Entity::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

Entity* Entity::findChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Empty steps are skipped, so "/A//B/" finds the same entity as "A/B", and an empty path gives
// this entity itself.
Entity* Entity::findPath(std::string_view path) const {
    const Entity* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        if (!step.empty()) at = at->findChild(step);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Entity*>(at);
}

void Entity::detachFromParent() {
    // The list may hold the last owning pointer; this one keeps the entity alive through the
    // erase.
    auto self = shared_from_this();
    if (parent_) {
        std::erase(parent_->children_, self);
        parent_ = nullptr;
    } else {
        scene_->releaseRoot(*this);
    }
}

void Entity::setParent(Entity* parent, bool keepWorld) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so making an entity its own parent is refused too.
    for (Entity* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::warning("Cannot move " + path() + " under its own child " + parent->path());
            return;
        }
    }
    // World values depend on the parent chain, so they are read before it changes.
    const Vec3 worldPos = transform_.position();
    const Quat worldRot = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();
    // Between leaving the old list and joining the new one, this may be the only owner.
    auto self = shared_from_this();
    detachFromParent();
    Scene* target = parent ? parent->scene_ : scene_;
    if (target != scene_)
        setSceneRecursive(*this, target, [](Entity& e, Scene* s) { e.scene_ = s; });
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(self);
    } else {
        scene_->adoptRoot(self, scene_->roots_.size());
    }
    if (keepWorld) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
        // Divided per axis: world scale 6 under a parent scaled 2 gives local scale 3. The small
        // floor avoids dividing by a zero parent scale.
        const Vec3 ps = parent ? parent->transform_.lossyScale() : Vec3(1.f);
        transform_.setLocalScale(worldScale / glm::max(ps, Vec3(1e-9f)));
    }
    transform_.markMoved();
    // Comes last because it can run callbacks, which should find the tree and pose complete.
    refreshActive(parent ? parent->activeInHierarchy_ : scene_->isLoaded());
}

std::size_t Entity::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void Entity::setSiblingIndex(std::size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto self = shared_from_this();
    std::erase(list, self);
    // The index counts positions after removal: in A, B, C, moving A to 2 gives B, C, A. Larger
    // values mean the end.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), self);
}

std::string Entity::path() const {
    std::string p = "/" + name_;
    for (Entity* e = parent_; e; e = e->parent_) p = "/" + e->name_ + p;
    return p;
}

void Entity::attach(std::shared_ptr<Component> c) {
    // Set before the engine is told, so the component can already reach its entity.
    c->entity_ = this;
    components_.push_back(c);
    scene_->engine().componentAttached(*c);
}

}  // namespace engine
