/*
 * Checks when components get their callbacks: on creation, on activation, during a frame and on
 * destruction, and how frame time turns into fixed steps and scaled time. Most tests add a
 * Recorder to an entity, move the simulated clock with frame or runFor, and compare the shared log
 * with the exact order expected. They clear that log between stages, so each comparison covers
 * only what happened since.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine_fixture.h"

using namespace engine;
using namespace enginetest;

namespace {

class LifecycleTest : public EngineFixture {
  protected:
};

TEST_F(LifecycleTest, FirstFrameRunsCallbacksInDocumentedOrder) {
    Scene& s = loadEmptyScene();
    s.createEntity("A").addComponent<Recorder>(log, "a");
    // In a scene that is already loaded, create and enable run inside addComponent; start waits
    // for the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable"}));
    log.clear();
    frame(0.02);  // exactly one fixed step
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:fixed", "a:update", "a:late"}));
}

TEST_F(LifecycleTest, SceneBuildCreatesComponentsOnlyAfterTheWholeTreeIsBuilt) {
    int seenField = -1;
    struct NeedsField : Component {
        int field = 0;
        int* seen = nullptr;
        // With seen still null this would write through a null pointer, so the test relies on
        // onCreate running after the builder has filled in both fields.
        void onCreate() override { *seen = field; }
    };
    // The same addComponent call as on a loaded scene, but made while the scene is being built, so
    // onCreate is held back until the builder returns and sees 7 rather than 0.
    engine.setBuildList({{0, "S", [&](Scene& s) {
                              auto& c = s.createEntity("Root").addComponent<NeedsField>();
                              c.seen = &seenField;
                              c.field = 7;  // set after addComponent, as builders do
                          }}});
    engine.loadSceneNow("S");
    EXPECT_EQ(seenField, 7);
}

TEST_F(LifecycleTest, DeactivationDisablesSubtreeAndReactivationEnablesWithoutRecreating) {
    Scene& s = loadEmptyScene();
    Entity& parent = s.createEntity("P");
    Entity& child = s.createEntity("C", &parent);
    parent.addComponent<Recorder>(log, "p");
    child.addComponent<Recorder>(log, "c");
    frame();
    log.clear();
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched; only the state it gets from its parent changed. That is
    // why it comes back when the parent does.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"p:disable", "c:disable"}));
    log.clear();
    frame();
    EXPECT_TRUE(log.empty()) << "inactive objects get no frame callbacks";
    parent.setActive(true);
    // No create and no second start: those belong to a component's first activation and first
    // frame.
    EXPECT_EQ(log, (std::vector<std::string>{"p:enable", "c:enable"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveEntityIsCreatedAtFirstActivation) {
    Scene& s = loadEmptyScene();
    Entity& e = s.createEntity("E");
    e.setActive(false);
    e.addComponent<Recorder>(log, "e");
    // Even create is held back while the entity is inactive.
    EXPECT_TRUE(log.empty());
    e.setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"e:create", "e:enable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndRefsExpire) {
    Scene& s = loadEmptyScene();
    Entity& e = s.createEntity("E");
    e.addComponent<Recorder>(log, "e");
    Ref<Entity> ref(e);
    frame();
    log.clear();
    // Called between frames, so the entity lives through the next frame and goes at the end of it.
    engine.destroy(e);
    EXPECT_TRUE(ref) << "still readable until the end of the frame";
    frame();
    EXPECT_FALSE(ref);
    // Once asked to go, it gets no more frame callbacks; it is torn down at the frame's end.
    EXPECT_EQ(log, (std::vector<std::string>{"e:disable", "e:destroy"}));
}

TEST_F(LifecycleTest, CallbacksMayCreateAndDestroyObjectsDuringTheFrame) {
    Scene& s = loadEmptyScene();
    struct Spawner : Component {
        int spawned = 0;
        void onUpdate() override {
            // The new entity must not be updated in the frame that made it, or it would spawn
            // another at once and the chain would not end within the frame.
            Entity& e = entity().scene().createEntity("Spawned");
            e.addComponent<Spawner>();
            ++spawned;
            entity().scene().engine().destroy(entity());
        }
    };
    s.createEntity("First").addComponent<Spawner>();
    frame();
    frame();
    frame();
    // Each frame adds one entity and removes the one that made it, so three frames still leave
    // one.
    ASSERT_EQ(s.roots().size(), 1u) << "each spawner replaces itself once per frame";
    EXPECT_EQ(s.roots()[0]->name(), "Spawned");
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    Scene& s = loadEmptyScene();
    struct Thrower : Component {
        void onUpdate() override { throw std::runtime_error("boom"); }
    };
    // Created before Good, so that the exception comes while Good still waits for its update.
    s.createEntity("Bad").addComponent<Thrower>();
    auto& ok = s.createEntity("Good").addComponent<Recorder>(log, "g");
    LogCapture capture;
    frame();
    EXPECT_EQ(ok.updates, 1);
    EXPECT_TRUE(capture.contains("onUpdate of /Bad failed: boom"));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndCapLongFrames) {
    Scene& s = loadEmptyScene();
    s.createEntity("E").addComponent<Recorder>(log, "e");
    // A frame of no length gets start out of the way without adding time towards a fixed step.
    frame(0.0);  // start
    log.clear();
    frame(0.05);  // 2 steps of 0.02, 0.01 carried over
    EXPECT_EQ(std::count(log.begin(), log.end(), "e:fixed"), 2);
    log.clear();
    // Uncapped, 5 s would need 250 steps of 0.02. 17 steps cover 0.34 s, which includes what the
    // frame before carried over.
    frame(5.0);  // a stall: no more steps than maximumDeltaTime allows
    EXPECT_LE(std::count(log.begin(), log.end(), "e:fixed"), 17);
    EXPECT_NEAR(engine.time().deltaTime, engine.time().maximumDeltaTime, 1e-6);
    EXPECT_NEAR(engine.time().unscaledDeltaTime, 5.0, 1e-6);
}

TEST_F(LifecycleTest, TimeScaleSlowsScaledTimeOnly) {
    loadEmptyScene();
    engine.time().timeScale = 0.5f;
    // 60 frames of 1/60 s: one second of real time, of which half counts as scaled time.
    runFor(1.0);
    EXPECT_NEAR(engine.time().time, 0.5, 1e-3);
    EXPECT_NEAR(engine.time().unscaledTime, 1.0, 1e-3);
}

}  // namespace
