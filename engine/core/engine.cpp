/*
 * Runs the game loop and moves components through their lifecycle, from attachment to teardown.
 * Attached components sit in one slot list that the per-frame passes walk; teardown only empties a
 * slot, and compaction waits until no pass is running in the frame. Waking is held back while a
 * BuildScope is open, and destroys and scene requests are queued until the end of the frame, so
 * callbacks can ask for either in the middle of a pass. Flags on each component and entity record
 * which callbacks have run, and they are set before the callback so that nested calls do not
 * repeat it.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

// Set by the constructor and again by each runFrame, so with several engines the one that last ran
// a frame or was made last is current.
Engine* gCurrent = nullptr;

// Runs one callback of a component; an exception is logged and the frame goes on.
template <class Fn>
void guarded(Component& c, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::error(cat(what, " of ", c.entity().path(), " failed: ", e.what()));
    } catch (...) {
        Log::error(cat(what, " of ", c.entity().path(), " failed"));
    }
}

}  // namespace

// Grants the engine access to a component's protected callbacks.
class LifecycleDriver {
  public:
    static void create(Component& c) {
        guarded(c, "onCreate", [&] { c.onCreate(); });
    }
    static void enable(Component& c) {
        guarded(c, "onEnable", [&] { c.onEnable(); });
    }
    static void start(Component& c) {
        guarded(c, "onStart", [&] { c.onStart(); });
    }
    static void fixedStep(Component& c) {
        guarded(c, "onFixedStep", [&] { c.onFixedStep(); });
    }
    static void update(Component& c) {
        guarded(c, "onUpdate", [&] { c.onUpdate(); });
    }
    static void lateUpdate(Component& c) {
        guarded(c, "onLateUpdate", [&] { c.onLateUpdate(); });
    }
    static void disable(Component& c) {
        guarded(c, "onDisable", [&] { c.onDisable(); });
    }
    static void destroy(Component& c) {
        guarded(c, "onDestroy", [&] { c.onDestroy(); });
    }
};

Engine::Engine(EngineConfig config)
    : clock_(config.clock ? config.clock : std::make_shared<RealClock>()),
      mainQueue_(std::make_shared<MainThreadQueue>()) {
    time_.fixedDeltaTime = config.fixedDeltaTime;
    // Read here so that the first frame measures its time from construction, not from zero.
    lastNow_ = clock_->now();
    kept_ = std::make_unique<Scene>(*this, "KeptAcrossLoads", -1);
    kept_->loaded_ = true;
    gCurrent = this;
    setRoutineClock({});
}

// Routines and delayed calls go first, then the active scene, then the kept one. Modules and
// gCurrent outlive both teardowns, so onDisable and onDestroy can still reach them.
Engine::~Engine() {
    routines_.clear();
    delayedCalls_.clear();
    if (active_) {
        for (auto& r : std::vector(active_->roots())) teardown(*r);
        active_.reset();
    }
    for (auto& r : std::vector(kept_->roots())) teardown(*r);
    kept_.reset();
    modules_.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::current() {
    return *gCurrent;
}
Engine* Engine::currentOrNull() {
    return gCurrent;
}

double Time::realtimeSinceStartup() {
    return Engine::current().clock().now();
}

// ---------------------------------------------------------------------------
// The frame

void Engine::runFrame() {
    gCurrent = this;
    advanceTime();
    mainQueue_->drain();
    for (auto& m : modules_) m->pollInput(*this);
    runStarts();
    runFixedSteps();
    forEachLive([](Component& c) { LifecycleDriver::update(c); });
    routines_.tick();
    delayedCalls_.tick(time_.time);
    forEachLive([](Component& c) { LifecycleDriver::lateUpdate(c); });
    for (auto& m : modules_) m->render(*this);
    endOfFrame();
}

// The scaled time is capped before timeScale is applied, while the unscaled time keeps the full
// length. With a real gap of 0.5 s, a maximumDeltaTime of 0.1 and a timeScale of 2, deltaTime is
// 0.2 and unscaledDeltaTime is 0.5. A clock that steps back counts as a gap of 0.
void Engine::advanceTime() {
    const double now = clock_->now();
    const double real = std::max(0.0, now - lastNow_);
    lastNow_ = now;
    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(real);
    time_.unscaledTime += real;
    const double scaled = std::min<double>(real, time_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = static_cast<float>(scaled);
    time_.time += scaled;
    fixedAccumulator_ += scaled;
    setRoutineClock({time_.time, time_.unscaledTime, time_.frameCount});
}

void Engine::runStarts() {
    if (needStart_.empty()) return;
    // The list is taken out first because onStart may wake new components, which append to
    // needStart_ and so start in the next frame. Components put back below keep startQueued_ set,
    // which stops wake from queuing them twice and lets teardownComponent remove them.
    auto batch = std::move(needStart_);
    needStart_.clear();
    for (Component* c : batch) {
        if (c->destroyed_) continue;
        if (c->destroying_ || c->entity_->destroying_) {
            needStart_.push_back(c);  // never starts; dropped when it is torn down
            continue;
        }
        if (!c->isActiveAndEnabled()) {
            needStart_.push_back(c);  // starts once it is active again
            continue;
        }
        // Both flags change before the callback, so an onStart that disables and re-enables its
        // component does not queue it again.
        c->startQueued_ = false;
        c->started_ = true;
        LifecycleDriver::start(*c);
    }
}

void Engine::runFixedSteps() {
    const double step = time_.fixedDeltaTime;
    // A step of zero or less turns fixed steps off and keeps the division below away from zero.
    if (step <= 0) return;
    // A long frame runs at most as many steps as maximumDeltaTime allows.
    const int maxSteps = std::max(1, static_cast<int>(std::ceil(time_.maximumDeltaTime / step)));
    int steps = 0;
    time_.inFixedStep = true;
    // Unused time carries over: with a step of 0.02 and 0.05 gathered, two steps run and 0.01
    // stays for the next frame. The small tolerance keeps rounding error from delaying a step that
    // is due.
    while (fixedAccumulator_ >= step - 1e-9 && steps < maxSteps) {
        fixedAccumulator_ -= step;
        ++steps;
        forEachLive([](Component& c) { LifecycleDriver::fixedStep(c); });
        for (auto& m : modules_) m->fixedStep(*this, static_cast<float>(step));
    }
    // At the limit, the backlog is cut to one step so that it cannot grow from frame to frame.
    // With a step of 0.25, a maximumDeltaTime of 1 and 1.75 gathered, four steps run and the
    // remaining 0.75 becomes 0.25.
    if (steps == maxSteps) fixedAccumulator_ = std::min(fixedAccumulator_, step);
    time_.inFixedStep = false;
}

template <class Fn>
void Engine::forEachLive(Fn fn) {
    // Components added during the pass join next frame; removed ones are null slots.
    const std::size_t n = components_.size();
    // Indices stay valid when a callback attaches a component and the vector reallocates, which
    // iterators would not.
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->enabled_ && c->entity_->activeInHierarchy_ && !c->destroying_ &&
            !c->entity_->destroying_)
            fn(*c);
    }
}

// Destroys run before the scene change, and compaction follows both because either can leave null
// slots.
void Engine::endOfFrame() {
    flushDestroys();
    applySceneChange();
    compactComponents();
    for (auto& m : modules_) m->endFrame(*this);
}

// ---------------------------------------------------------------------------
// Lifecycle plumbing

void Engine::componentAttached(Component& c) {
    // The slot index lets teardownComponent empty the entry without a search. compactComponents
    // has to keep it in step with the list.
    c.slot_ = components_.size();
    components_.push_back(&c);
    if (c.entity_->activeInHierarchy_ && c.enabled_) componentActivated(c);
}

void Engine::componentActivated(Component& c) {
    // Held weakly, since the component may be gone by the time the outermost scope ends.
    if (buildDepth_ > 0)
        pendingWake_.push_back(c.weak_from_this());
    else
        wake(c);
}

// Brings a component as far as its current state allows, and may be called repeatedly. A component
// disabled during a build still gets onCreate here but no onEnable, and it waits in needStart_
// until it is active.
void Engine::wake(Component& c) {
    if (c.destroyed_ || !c.entity_->activeInHierarchy_) return;
    if (!c.created_) {
        c.created_ = true;
        LifecycleDriver::create(c);
    }
    // Tested again because onCreate may have disabled the component or deactivated its entity.
    if (c.enabled_ && !c.enabledCalled_ && c.entity_->activeInHierarchy_ && !c.destroyed_) {
        c.enabledCalled_ = true;
        LifecycleDriver::enable(c);
    }
    if (!c.started_ && !c.startQueued_ && !c.destroyed_) {
        c.startQueued_ = true;
        needStart_.push_back(&c);
    }
}

void Engine::sleep(Component& c) {
    // Pairs each onDisable with an earlier onEnable; a component that was never enabled gets
    // neither.
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    LifecycleDriver::disable(c);
}

// Works from the top down: an entity's own components end before those of its children. The loops
// run over copies because callbacks may change the lists, and the flag set first makes a nested
// call return at once.
void Engine::teardown(Entity& e) {
    if (e.destroyed_) return;
    e.destroyed_ = true;
    for (auto& c : std::vector(e.components_)) teardownComponent(*c);
    for (auto& k : std::vector(e.children_)) teardown(*k);
    e.activeInHierarchy_ = false;
}

void Engine::teardownComponent(Component& c) {
    if (c.destroyed_) return;
    // onDisable has to run before destroyed_ is set and before the stops below, so that routines
    // and delayed calls it starts are ended as well.
    sleep(c);
    c.destroyed_ = true;
    routines_.stopAll(&c);
    delayedCalls_.cancelAll(&c);
    // A component whose entity was never active had no onCreate, so it gets no onDestroy either.
    if (c.created_) LifecycleDriver::destroy(c);
    // A component that was never attached still has the largest possible slot value and fails the
    // range test.
    if (c.slot_ < components_.size() && components_[c.slot_] == &c) components_[c.slot_] = nullptr;
    componentsDirty_ = true;
    // needStart_ holds raw pointers, so the entry must go before the component is freed.
    if (c.startQueued_) std::erase(needStart_, &c);
}

Engine::BuildScope::BuildScope(Engine& e) : engine_(e) {
    ++engine_.buildDepth_;
}

Engine::BuildScope::~BuildScope() {
    if (--engine_.buildDepth_ > 0) return;
    // Waking may build more (a component instantiating a template): drain until empty.
    while (!engine_.pendingWake_.empty()) {
        // Depth is already zero here, so an instantiate called from onCreate drains pendingWake_
        // when its own scope ends. Taking the batch out first limits that inner drain to the newly
        // built tree.
        auto batch = std::move(engine_.pendingWake_);
        engine_.pendingWake_.clear();
        for (auto& w : batch)
            if (auto c = w.lock()) engine_.wake(*c);
    }
}

std::size_t Engine::componentCount() const {
    return std::count_if(components_.begin(), components_.end(), [](auto* c) { return c; });
}

void Engine::compactComponents() {
    if (!componentsDirty_) return;
    componentsDirty_ = false;
    std::erase(components_, nullptr);
    // Erasing shifts later entries: in A, null, C the slot of C changes from 2 to 1.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
}

// ---------------------------------------------------------------------------
// Objects

Entity& Engine::createEntity(std::string name, Entity* parent) {
    // A parent decides the scene, even when it lives in the kept one.
    Scene* s = parent ? &parent->scene() : (active_ ? active_.get() : kept_.get());
    return s->createEntity(std::move(name), parent);
}

Entity& Engine::instantiate(const Blueprint& blueprint, const Vec3& position, const Quat& rotation,
                            Entity* parent) {
    // Opened before anything is created, so components wake when this function returns, with the
    // pose and the builder's fields in place. Inside another scope they wait for that one. If the
    // builder throws, the part built so far stays and is woken.
    BuildScope scope(*this);
    Entity& root = createEntity(blueprint.name.empty() ? "Instance" : blueprint.name, parent);
    root.transform().setPositionAndRotation(position, rotation);
    if (blueprint.build) {
        try {
            blueprint.build(root);
        } catch (const std::exception& e) {
            Log::error(cat("Building the template ", blueprint.name, " failed: ", e.what()));
        }
    }
    return root;
}

void Engine::keepAcrossLoads(Entity& entity) {
    Entity* root = &entity;
    while (root->parent_) root = root->parent_;
    if (&root->scene() == kept_.get()) return;
    // The local pointer owns the tree while it belongs to neither scene.
    auto shared = root->scene().releaseRoot(*root);
    if (!shared) return;
    std::vector<Entity*> stack{root};
    while (!stack.empty()) {
        Entity* e = stack.back();
        stack.pop_back();
        // Each entity stores its own scene, so the whole tree must be updated before the old scene
        // is freed by a later switch.
        e->scene_ = kept_.get();
        for (auto& c : e->children_) stack.push_back(c.get());
    }
    kept_->adoptRoot(std::move(shared), kept_->roots_.size());
}

void Engine::destroy(Entity& entity) {
    // The whole subtree is marked now, which stops its frame callbacks at once. Only the top
    // entity is queued, because teardown walks the children itself.
    std::vector<Entity*> stack{&entity};
    while (!stack.empty()) {
        Entity* e = stack.back();
        stack.pop_back();
        e->destroying_ = true;
        for (auto& c : e->children_) stack.push_back(c.get());
    }
    destroyEntities_.push_back(entity.weak_from_this());
}

void Engine::destroy(Component& component) {
    component.destroying_ = true;
    destroyComponents_.push_back(component.weak_from_this());
}

void Engine::destroy(Entity& entity, float delaySeconds) {
    // The entity is not marked, so it keeps its callbacks until the end of the first frame whose
    // scaled time reaches the due time. At a timeScale of 0 that time does not come closer.
    timedDestroys_.push_back({entity.weak_from_this(), time_.time + delaySeconds});
}

void Engine::flushDestroys() {
    for (auto& t : timedDestroys_)
        if (t.at <= time_.time) destroyEntities_.push_back(t.entity);
    std::erase_if(timedDestroys_, [&](const TimedDestroy& t) { return t.at <= time_.time; });

    // onDestroy may destroy more: loop until nothing is left.
    while (!destroyComponents_.empty() || !destroyEntities_.empty()) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& w : comps) {
            auto c = w.lock();
            // An object queued twice is skipped the second time. The locked pointer keeps it alive
            // while it is removed from its owner's list.
            if (!c || c->destroyed_) continue;
            teardownComponent(*c);
            std::erase(c->entity_->components_, c);
        }
        auto ents = std::move(destroyEntities_);
        destroyEntities_.clear();
        for (auto& w : ents) {
            auto e = w.lock();
            if (!e || e->destroyed_) continue;
            teardown(*e);
            e->detachFromParent();
        }
    }
}

// ---------------------------------------------------------------------------
// Finding

std::vector<Scene*> Engine::loadedScenes() const {
    std::vector<Scene*> out{kept_.get()};
    if (active_) out.push_back(active_.get());
    return out;
}

Entity* Engine::findWithTag(std::string_view tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Entity*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<Entity*> out;
    std::vector<Entity*> stack;
    for (Scene* s : loadedScenes()) {
        // Pushing in reverse makes the stack yield hierarchy order, parents first. For roots A and
        // B, where A has the child C, the result is A, C, B, and findWithTag relies on this for
        // its first match.
        for (auto it = s->roots().rbegin(); it != s->roots().rend(); ++it)
            stack.push_back(it->get());
        while (!stack.empty()) {
            Entity* e = stack.back();
            stack.pop_back();
            // Skipping an inactive entity skips its whole subtree too.
            if (!e->activeInHierarchy_) continue;
            if (e->tag_ == tag) out.push_back(e);
            for (auto it = e->children_.rbegin(); it != e->children_.rend(); ++it)
                stack.push_back(it->get());
        }
    }
    return out;
}

Entity* Engine::findPath(std::string_view path) const {
    for (Scene* s : loadedScenes())
        if (Entity* e = s->findPath(path)) return e;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Scenes

void Engine::setBuildList(std::vector<SceneEntry> entries) {
    int next = 0;
    // The highest given index is found first so that new ones cannot collide: 0, -1, 3, -1 becomes
    // 0, 4, 3, 5.
    for (auto& e : entries) next = std::max(next, e.index + 1);
    for (auto& e : entries)
        if (e.index < 0) e.index = next++;
    buildList_ = std::move(entries);
}

const SceneEntry* Engine::findEntry(std::string_view name) const {
    for (auto& e : buildList_)
        if (e.name == name) return &e;
    return nullptr;
}

const SceneEntry* Engine::findEntry(int index) const {
    for (auto& e : buildList_)
        if (e.index == index) return &e;
    return nullptr;
}

bool Engine::resolveEntry(std::string_view nameOrIndex, const SceneEntry*& out) const {
    out = findEntry(nameOrIndex);
    // A name wins over a number, so a scene named "2" is found before the one with index 2. The
    // range check rejects numbers that do not fit an int.
    if (!out) {
        if (auto i = parseInt(nameOrIndex); i && std::in_range<int>(*i))
            out = findEntry(static_cast<int>(*i));
    }
    if (!out) Log::error(cat("There is no scene '", nameOrIndex, "' in the build list"));
    return out != nullptr;
}

bool Engine::loadScene(int index) {
    const SceneEntry* e = findEntry(index);
    if (!e) {
        Log::error(cat("There is no scene with build index ", index));
        return false;
    }
    // Stored as a copy; a later request in the same frame replaces it.
    pendingScene_ = *e;
    return true;
}

bool Engine::loadScene(std::string_view name) {
    const SceneEntry* e = nullptr;
    if (!resolveEntry(name, e)) return false;
    pendingScene_ = *e;
    return true;
}

std::shared_ptr<SceneLoad> Engine::loadSceneInBackground(int index) {
    auto load = std::make_shared<SceneLoad>();
    load->index = index;
    const SceneEntry* e = findEntry(index);
    if (!e) {
        Log::error(cat("There is no scene with build index ", index));
        // Marked done with progress still 0, so code that polls isDone does not wait forever.
        load->isDone = true;
        return load;
    }
    load->name = e->name;
    backgroundQueue_.emplace_back(load, *e);
    return load;
}

std::shared_ptr<SceneLoad> Engine::loadSceneInBackground(std::string_view name) {
    const SceneEntry* e = nullptr;
    if (!resolveEntry(name, e)) {
        auto load = std::make_shared<SceneLoad>();
        load->name = std::string(name);
        load->isDone = true;
        return load;
    }
    return loadSceneInBackground(e->index);
}

bool Engine::loadSceneNow(std::string_view nameOrIndex) {
    const SceneEntry* e = nullptr;
    if (!resolveEntry(nameOrIndex, e)) return false;
    // Copied because callbacks during the switch may replace the build list that e points into.
    SceneEntry copy = *e;
    switchTo(copy);
    return true;
}

void Engine::applySceneChange() {
    if (pendingScene_) {
        SceneEntry entry = std::move(*pendingScene_);
        // Cleared before the switch, so a loadScene called while the new scene wakes is kept for
        // the next frame's end.
        pendingScene_.reset();
        switchTo(entry);
        return;
    }
    if (backgroundQueue_.empty()) return;
    // A background load reads its content during one frame and switches at the next.
    auto& [load, entry] = backgroundQueue_.front();
    // Only the front entry advances, one stage per frame end: first to 0.9, then the switch. Of
    // two loads queued together, the second finishes at the fourth frame end if no direct request
    // comes between.
    if (load->progress < 0.9f) {
        load->progress = 0.9f;
        return;
    }
    // load and entry refer into the queue, so both are copied before the erase.
    auto done = load;
    SceneEntry e = entry;
    backgroundQueue_.erase(backgroundQueue_.begin());
    switchTo(e);
    done->progress = 1.f;
    done->isDone = true;
}

void Engine::switchTo(const SceneEntry& entry) {
    // Pending destroys finish first, while the old scene and its modules' view of it are still
    // intact.
    flushDestroys();
    if (active_) {
        for (auto& m : modules_) m->sceneUnloading(*this, *active_);
        for (auto& r : std::vector(active_->roots())) teardown(*r);
        active_->loaded_ = false;
        active_.reset();
        compactComponents();
    }
    // Assigned before the build so that createEntity without a parent places entities in the new
    // scene.
    active_ = std::make_unique<Scene>(*this, entry.name, entry.index);
    active_->loaded_ = true;
    // This scope closes at the end of the function, so modules receive sceneLoaded before the new
    // scene's components get onCreate, unless an outer scope delays them further.
    BuildScope scope(*this);
    try {
        if (entry.build) entry.build(*active_);
    } catch (const std::exception& e) {
        Log::error(cat("Building the scene ", entry.name, " failed: ", e.what()));
    }
    for (auto& m : modules_) m->sceneLoaded(*this, *active_);
}

}  // namespace engine
