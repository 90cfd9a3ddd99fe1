/*
 * Builds and searches the tree of entities. The scene owns its roots and each parent owns its
 * children through shared pointers, so the references and raw pointers handed out own nothing.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Entities go before extensions: components may still talk to a module's scene state
    // while they are freed.
    roots_.clear();
    // Cleared by hand because members are destroyed in reverse order of declaration, which would
    // free extensions_ before roots_.
    extensions_.clear();
}

Entity& Scene::createEntity(std::string name, Entity* parent) {
    // A parent's scene takes precedence over this one, so a child is not split from its tree.
    auto e = std::make_shared<Entity>(parent ? parent->scene() : *this, std::move(name));
    Entity& ref = *e;
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(e);
        ref.activeInHierarchy_ = parent->activeInHierarchy();
    } else {
        roots_.push_back(e);
        // Roots made before the scene is loaded start inactive in the hierarchy, and children copy
        // that from their parent.
        ref.activeInHierarchy_ = loaded_;
    }
    return ref;
}

Entity* Scene::findPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        // A miss moves on to the next root, since several roots may share a name.
        if (Entity* found = r->findPath(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::adoptRoot(std::shared_ptr<Entity> e, std::size_t at) {
    at = std::min(at, roots_.size());
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(at), std::move(e));
}

std::shared_ptr<Entity> Scene::releaseRoot(Entity& e) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == &e) {
            // This copy keeps the entity alive once erase drops the scene's own pointer.
            auto keep = *it;
            roots_.erase(it);
            return keep;
        }
    }
    return nullptr;
}

}  // namespace engine
