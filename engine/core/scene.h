#pragma once
// Scene: a set of root entities built by one builder of the build list. Modules (physics, …)
// keep per-scene state in a scene's extensions.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/entity.h"

namespace engine {

class Engine;

class Scene {
  public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    /// Index in the build list; -1 for the scene of kept objects.
    int buildIndex() const { return buildIndex_; }
    /// True while the scene is part of the running game (built and not unloaded).
    bool isLoaded() const { return loaded_; }

    /// New entity, active, at the origin, under parent (or a root of this scene).
    Entity& createEntity(std::string name, Entity* parent = nullptr);
    const std::vector<std::shared_ptr<Entity>>& roots() const { return roots_; }
    /// Path "Root/Child/…" (a leading "/" is allowed); nullptr when a step is missing.
    Entity* findPath(std::string_view path) const;

    /// Per-scene state of a module, made on first use with T(Scene&).
    template <class T>
    T& extension() {
        auto key = std::type_index(typeid(T));
        auto it = extensions_.find(key);
        if (it == extensions_.end())
            it = extensions_.emplace(key, std::make_shared<T>(*this)).first;
        return *static_cast<T*>(it->second.get());
    }
    template <class T>
    T* findExtension() const {
        auto it = extensions_.find(std::type_index(typeid(T)));
        return it == extensions_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

  private:
    friend class Engine;
    friend class Entity;
    void adoptRoot(std::shared_ptr<Entity> e, std::size_t at);
    std::shared_ptr<Entity> releaseRoot(Entity& e);

    Engine* engine_;
    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<std::shared_ptr<Entity>> roots_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> extensions_;
};

/// A builder lays out one scene's content.
using SceneBuilder = std::function<void(Scene&)>;

struct SceneEntry {
    int index;  // build index; scenes reachable only by name use -1 … and get one assigned
    std::string name;
    SceneBuilder build;
};

/// A template: a named recipe that builds a fresh entity tree under a given root.
struct Blueprint {
    std::string name;
    std::function<void(Entity& root)> build;
    explicit operator bool() const { return bool(build); }
};

}  // namespace engine
