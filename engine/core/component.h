#pragma once
// Component: behaviour attached to an Entity. Game classes derive from it.
//
// Lifecycle of one component, in order:
//   onCreate     once, when its entity is first active in the hierarchy after the component
//                was added. Components added while a scene or template is being built are
//                created after the whole tree is built (parents first, then children, each
//                entity's components in the order they were added), so scene fields set by
//                the builder are already in place.
//   onEnable     right after onCreate, and again whenever the component becomes enabled and
//                its entity active in the hierarchy.
//   onStart      once, before the component's first fixed step or frame callback.
//   onFixedStep  every physics step (0 to several per frame), before the physics world steps.
//   onTriggerEnter / onCollisionEnter   after the physics step that found the contact.
//   onUpdate     every frame.
//   (routines and delayed calls run here, after every onUpdate of the frame)
//   onLateUpdate every frame, after routines.
//   onDisable    when the component is disabled or its entity leaves the active hierarchy,
//                and before onDestroy.
//   onDestroy    once, at the end of the frame in which it or its entity was destroyed, or
//                when its scene unloads.
// Callbacks only run while the component is enabled and its entity active in the hierarchy,
// except onDisable and onDestroy.
//
// The frame order is written down once, at Engine::runFrame (engine/core/engine.h).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Entity;
class Transform;
class Engine;
struct Collision;
class Collider;

class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Entity& entity() const { return *entity_; }
    Transform& transform() const;

    /// Own enabled flag; callbacks run only when enabled and the entity is active.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }

    template <class T = Component>
    std::weak_ptr<T> weakSelf() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    // --- Timed routines (stop when the entity is deactivated or destroyed) ---
    /// Starts a routine at once: it runs until its first wait. Refused (logged) while the
    /// entity is inactive. Returns 0 when refused.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    /// Physics delivers contacts through these; they call the callbacks when active.
    void notifyTriggerEnter(Collider& other);
    void notifyCollisionEnter(const Collision& collision);

    // --- Delayed calls (scaled time; survive deactivation, end with the component) ---
    /// Runs fn once after delay seconds of scaled time, under the given name.
    void invokeLater(std::string name, float delay, std::function<void()> fn);
    /// Runs fn after delay, then every interval seconds, until cancelled.
    void invokeRepeating(std::string name, float delay, float interval, std::function<void()> fn);
    void cancelInvoke(std::string_view name);
    void cancelAllInvokes();
    bool isInvoking(std::string_view name) const;

  protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFixedStep() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}

  private:
    friend class Entity;
    friend class Engine;
    friend class LifecycleDriver;

    Entity* entity_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
    bool destroyed_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;                          // destroy was asked for; no more callbacks
    std::size_t slot_ = static_cast<std::size_t>(-1);  // index in the engine's component list
};

}  // namespace engine
