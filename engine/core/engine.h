#pragma once
// Engine: the running game. Owns the scenes, the time, the routines and the frame loop.
//
// Frame order (runFrame):
//   1. time      the clock is read; scaled and unscaled frame times are computed
//   2. queue     work posted from other threads (MainThreadQueue) runs
//   3. input     modules' pollInput
//   4. start     onStart of components that have not started yet
//   5. fixed     0..n physics steps: every onFixedStep, then modules' fixedStep (the physics
//                world steps and delivers onTriggerEnter / onCollisionEnter)
//   6. update    every onUpdate
//   7. routines  timed routines whose wait is over, then delayed calls that are due
//   8. late      every onLateUpdate
//   9. render    modules' render
//  10. end       deferred destroys, then a requested scene change, then modules' endFrame
// Objects created during a frame take part from the next step that reaches them; objects
// asked to be destroyed get no more callbacks (not even onStart) and stay readable until
// step 10. Callbacks iterate over stable lists, so any callback
// may create, destroy, activate or deactivate objects.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_module.h"
#include "engine/core/game_time.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"

namespace engine {

/// Progress of a scene load in the background.
struct SceneLoad {
    std::string name;
    int index = -1;
    float progress = 0;
    bool isDone = false;
};

struct EngineConfig {
    std::shared_ptr<Clock> clock;  // default: a RealClock
    float fixedDeltaTime = 0.02f;
};

class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this process (the last one made and still alive).
    static Engine& current();
    static Engine* currentOrNull();

    /// Runs one frame in the order documented above.
    void runFrame();

    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    Clock& clock() const { return *clock_; }
    MainThreadQueue& mainThread() { return *mainQueue_; }
    std::shared_ptr<MainThreadQueue> mainThreadShared() { return mainQueue_; }
    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }

    // --- Modules ---
    template <class T>
    T& addModule(std::unique_ptr<T> m) {
        T& ref = *m;
        modules_.push_back(std::move(m));
        return ref;
    }
    template <class T>
    T* module() const {
        for (auto& m : modules_)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    // --- Scenes ---
    /// The build list. Entries with index < 0 get the next free index and are reachable by
    /// name (and that index) too.
    void setBuildList(std::vector<SceneEntry> entries);
    const std::vector<SceneEntry>& buildList() const { return buildList_; }
    const SceneEntry* findEntry(std::string_view name) const;
    const SceneEntry* findEntry(int index) const;
    /// Loads at the end of this frame, replacing the current scene. False (logged) when
    /// there is no such scene.
    bool loadScene(int index);
    bool loadScene(std::string_view name);
    /// Starts a load that finishes at the end of the next frame.
    std::shared_ptr<SceneLoad> loadSceneInBackground(int index);
    std::shared_ptr<SceneLoad> loadSceneInBackground(std::string_view name);
    /// Loads now, outside a frame (start-up, tests, the console). False for no such scene.
    bool loadSceneNow(std::string_view nameOrIndex);
    Scene* activeScene() const { return active_.get(); }
    int activeSceneIndex() const { return active_ ? active_->buildIndex() : -1; }
    std::string activeSceneName() const { return active_ ? active_->name() : std::string(); }
    Scene& keptScene() { return *kept_; }
    /// The loaded scenes: the kept objects' scene, then the active scene.
    std::vector<Scene*> loadedScenes() const;

    // --- Objects ---
    /// Moves the entity's root into the scene that survives scene loads.
    void keepAcrossLoads(Entity& entity);
    /// Builds a fresh tree from the template, placed at the pose, under parent (or a root of
    /// the active scene). Components are created after the whole tree is built.
    Entity& instantiate(const Blueprint& blueprint, const Vec3& position = Vec3(0.f),
                        const Quat& rotation = Quat(1.f, 0.f, 0.f, 0.f), Entity* parent = nullptr);
    /// New empty entity in the active scene (or the kept scene when none is loaded).
    Entity& createEntity(std::string name, Entity* parent = nullptr);
    /// Destroys at the end of the frame (the object stays readable until then).
    void destroy(Entity& entity);
    void destroy(Component& component);
    void destroy(Entity& entity, float delaySeconds);

    // --- Finding (active objects of the loaded scenes) ---
    Entity* findWithTag(std::string_view tag) const;
    std::vector<Entity*> findAllWithTag(std::string_view tag) const;
    /// "/Root/Child/…" in the loaded scenes; inactive entities are found too.
    Entity* findPath(std::string_view path) const;
    template <class T>
    T* findComponent(bool includeInactive = false) const {
        for (Scene* s : loadedScenes())
            for (auto& r : s->roots())
                if (auto* t = r->template getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* s : loadedScenes())
            for (auto& r : s->roots()) r->template getComponentsInChildren<T>(out, includeInactive);
        return out;
    }

    /// Components are created (onCreate/onEnable) only when the outermost scope ends.
    class BuildScope {
      public:
        explicit BuildScope(Engine& e);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        Engine& engine_;
    };

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// Live components (for diagnostics and benchmarks).
    std::size_t componentCount() const;

  private:
    friend class Entity;
    friend class Component;

    // Lifecycle plumbing used by Entity and Component.
    void componentAttached(Component& c);
    void componentActivated(Component& c);  // wake now, or when the build scope ends
    void wake(Component& c);                // onCreate (once) + onEnable when active and enabled
    void sleep(Component& c);               // onDisable when it had been enabled
    void teardown(Entity& e);               // onDisable + onDestroy across a subtree
    void teardownComponent(Component& c);

    void advanceTime();
    void runStarts();
    void runFixedSteps();
    template <class Fn>
    void forEachLive(Fn fn);
    void endOfFrame();
    void flushDestroys();
    void applySceneChange();
    bool resolveEntry(std::string_view nameOrIndex, const SceneEntry*& out) const;
    void switchTo(const SceneEntry& entry);
    void compactComponents();

    std::shared_ptr<Clock> clock_;
    GameTime time_;
    double lastNow_ = 0;
    double fixedAccumulator_ = 0;
    std::shared_ptr<MainThreadQueue> mainQueue_;
    RoutineScheduler routines_;
    DelayedCalls delayedCalls_;
    std::vector<std::unique_ptr<EngineModule>> modules_;

    std::vector<SceneEntry> buildList_;
    std::unique_ptr<Scene> kept_;
    std::unique_ptr<Scene> active_;
    std::optional<SceneEntry> pendingScene_;
    std::vector<std::shared_ptr<SceneLoad>> backgroundLoads_;  // done at the next frame's end
    std::vector<std::pair<std::shared_ptr<SceneLoad>, SceneEntry>> backgroundQueue_;

    std::vector<Component*> components_;  // every attached component; nulls compacted
    std::vector<Component*> needStart_;
    std::vector<std::weak_ptr<Component>> pendingWake_;
    int buildDepth_ = 0;
    std::vector<std::weak_ptr<Entity>> destroyEntities_;
    std::vector<std::weak_ptr<Component>> destroyComponents_;
    struct TimedDestroy {
        std::weak_ptr<Entity> entity;
        double at;
    };
    std::vector<TimedDestroy> timedDestroys_;
    bool quitRequested_ = false;
    bool componentsDirty_ = false;
};

namespace Time {
inline float deltaTime() {
    return Engine::current().time().deltaTime;
}
inline float unscaledDeltaTime() {
    return Engine::current().time().unscaledDeltaTime;
}
inline float timeScale() {
    return Engine::current().time().timeScale;
}
inline void setTimeScale(float s) {
    Engine::current().time().timeScale = s;
}
inline double time() {
    return Engine::current().time().time;
}
inline double unscaledTime() {
    return Engine::current().time().unscaledTime;
}
/// Real seconds since the engine started, read from the clock now.
double realtimeSinceStartup();
inline float fixedDeltaTime() {
    return Engine::current().time().fixedDeltaTime;
}
inline std::uint64_t frameCount() {
    return Engine::current().time().frameCount;
}
}  // namespace Time

}  // namespace engine
