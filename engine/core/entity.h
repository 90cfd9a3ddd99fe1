#pragma once
// Entity: a named object of a scene, with a tag, a layer, an active flag, a Transform and
// components. Entities form trees; a scene owns its root entities and each entity owns its
// children. Destroying is deferred to the end of the frame (see Engine).

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class Entity : public std::enable_shared_from_this<Entity> {
  public:
    Entity(Scene& scene, std::string name);
    ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    /// Own flag; the entity is active in the hierarchy when it and all its parents are.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Shows or hides the entity; runs onEnable/onDisable across the subtree as it changes.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    bool isDestroyed() const { return destroyed_; }
    /// Destroy was asked for; it happens at the end of the frame. Until then the entity is
    /// readable but gets no more callbacks.
    bool isDestroying() const { return destroying_ || destroyed_; }

    // --- Hierarchy ---
    Entity* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Entity>>& children() const { return children_; }
    Entity* child(std::size_t index) const;
    Entity* findChild(std::string_view name) const;
    /// Child path "A/B/C" below this entity; nullptr if any step is missing.
    Entity* findPath(std::string_view path) const;
    /// Moves under a new parent (nullptr: to the scene's roots). Keeps the world pose when
    /// keepWorld is true. Refused (logged) for a parent inside this entity's own subtree.
    void setParent(Entity* parent, bool keepWorld = true);
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    /// "/Root/Child/This"
    std::string path() const;

    // --- Components ---
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
        return out;
    }
    /// First component of type T on this entity or below it (depth first).
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->getComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Entity* e = this; e; e = e->parent_)
            if (auto* t = e->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    template <class T = Entity>
    std::weak_ptr<T> weakSelf() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

  private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    friend class Transform;

    void attach(std::shared_ptr<Component> c);
    void refreshActive(bool parentActive);
    void detachFromParent();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // true once placed in a loaded scene and active
    bool destroyed_ = false;
    bool destroying_ = false;
    Entity* parent_ = nullptr;
    std::vector<std::shared_ptr<Entity>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Transform transform_{*this};
};

}  // namespace engine
