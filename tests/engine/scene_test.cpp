/*
 * Drives scene loading and entity lookup through a real engine stepped one frame at a time. A
 * build list of three small scenes is registered first, and each scene test then loads from it,
 * either at once with loadSceneNow or deferred to a later frame, and checks which scene is active
 * and what is left of the old one. Recorder components append their lifecycle calls to a log
 * shared with the fixture, so the order of calls can be compared as text. The last tests cover
 * poses: blueprints, reparenting and Euler angle conversion.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine_fixture.h"

using namespace engine;
using namespace enginetest;

namespace {

// The build list is set before each test but no scene is loaded, so a test has to load one before
// it asks for the active scene.
class SceneTest : public EngineFixture {
  protected:
    void SetUp() override {
        // The index -1 on Extra means it has no fixed place. Indices 0 and 1 are taken, so it is
        // given 2.
        engine.setBuildList({
            {0, "Splash",
             [this](Scene& s) {
                 // This is the only Recorder the build list creates, so "splash:" lines in the log
                 // can only come from this scene.
                 s.createEntity("SplashRoot").addComponent<Recorder>(log, "splash");
             }},
            {1, "Menu",
             [](Scene& s) {
                 Entity& root = s.createEntity("MenuRoot");
                 s.createEntity("Panel", &root).setTag("panel");
             }},
            {-1, "Extra", [](Scene& s) { s.createEntity("ExtraRoot"); }},
        });
    }
};

TEST_F(SceneTest, LoadsByIndexOrNameAtTheEndOfTheFrame) {
    // loadSceneNow takes effect before it returns, and "0" shows that a string holding a number is
    // read as an index.
    ASSERT_TRUE(engine.loadSceneNow("0"));
    EXPECT_EQ(engine.activeSceneName(), "Splash");
    EXPECT_TRUE(engine.loadScene(1));
    EXPECT_EQ(engine.activeSceneIndex(), 0) << "nothing changes before the frame ends";
    frame();
    EXPECT_EQ(engine.activeSceneName(), "Menu");
    EXPECT_TRUE(engine.loadScene("Extra"));
    frame();
    EXPECT_EQ(engine.activeSceneIndex(), 2) << "name-only scenes get the next free index";
    // The capture starts only here, so the warning it finds must come from the failed load on the
    // next line.
    LogCapture capture;
    EXPECT_FALSE(engine.loadScene("Nowhere"));
    EXPECT_TRUE(capture.contains("There is no scene 'Nowhere' in the build list"));
}

TEST_F(SceneTest, UnloadDestroysTheOldSceneButKeepsKeptObjects) {
    engine.loadSceneNow("Splash");
    Entity& kept = engine.activeScene()->createEntity("Services");
    kept.addComponent<Recorder>(log, "services");
    // Kept objects move to a scene of their own, which is why the entity made in Splash later
    // reports keptScene() as its scene.
    engine.keepAcrossLoads(kept);
    frame();
    log.clear();
    engine.loadScene("Menu");
    frame();
    // find returns 0 only when the line starts with "splash:", so the lines of the services
    // recorder are dropped and the order within the old scene remains.
    std::erase_if(log, [](const std::string& l) { return l.find("splash:") != 0; });
    // The old scene still gets its whole frame, fixed to late update, and is disabled and
    // destroyed only after that. Destroying it when loadScene is called would lose the first three
    // lines.
    EXPECT_EQ(log, (std::vector<std::string>{"splash:fixed", "splash:update", "splash:late",
                                             "splash:disable", "splash:destroy"}));
    log.clear();
    frame();
    EXPECT_NE(std::find(log.begin(), log.end(), "services:update"), log.end());
    // Comparing addresses proves that the same entity survived, not a copy of it.
    EXPECT_EQ(engine.findPath("/Services"), &kept);
    EXPECT_EQ(engine.findPath("/SplashRoot"), nullptr);
    EXPECT_EQ(&kept.scene(), &engine.keptScene());
}

TEST_F(SceneTest, BackgroundLoadFinishesAtTheNextFrameAndReportsProgress) {
    engine.loadSceneNow("Splash");
    // The load spans two frames: after the first it reports some progress while Splash stays
    // active, and the second swaps the scenes and sets isDone.
    auto load = engine.loadSceneInBackground("Menu");
    EXPECT_FALSE(load->isDone);
    frame();
    EXPECT_FALSE(load->isDone);
    EXPECT_GT(load->progress, 0.f);
    EXPECT_EQ(engine.activeSceneName(), "Splash");
    frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine.activeSceneName(), "Menu");
    auto bad = engine.loadSceneInBackground(42);
    EXPECT_TRUE(bad->isDone) << "a missing scene ends the load at once";
}

TEST_F(SceneTest, FindsByTagPathAndTypeInLoadedScenesOnly) {
    engine.loadSceneNow("Menu");
    Entity* panel = engine.findPath("/MenuRoot/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(engine.findWithTag("panel"), panel);
    panel->setActive(false);
    EXPECT_EQ(engine.findWithTag("panel"), nullptr) << "tags find active objects only";
    EXPECT_EQ(engine.findPath("/MenuRoot/Panel"), panel) << "paths find inactive ones too";
    // Menu is replaced, so its path stops resolving, while the Recorder on SplashRoot can now be
    // found by type.
    engine.loadSceneNow("Splash");
    EXPECT_NE(engine.findComponent<Recorder>(), nullptr);
    EXPECT_EQ(engine.findPath("/MenuRoot"), nullptr);
}

TEST_F(SceneTest, TemplatesBuildFreshTreesAtAPose) {
    engine.loadSceneNow("Menu");
    Blueprint car{
        "Car", [](Entity& root) {
            root.scene().createEntity("Wheel", &root).transform().setLocalPosition({1, 0, 0});
        }};
    // A yaw of 90 degrees turns local +x into world -z, so the wheel at local (1, 0, 0) lands at
    // (10, 0, 0) + (0, 0, -1) = (10, 0, -1).
    Entity& a = engine.instantiate(car, {10, 0, 0}, quatFromEulerDegrees({0, 90, 0}));
    Entity& b = engine.instantiate(car, {0, 0, 5});
    EXPECT_NE(&a, &b);
    EXPECT_NEAR(glm::distance(a.findChild("Wheel")->transform().position(), Vec3(10, 0, -1)), 0.f,
                1e-4f);
    EXPECT_NEAR(glm::distance(b.findChild("Wheel")->transform().position(), Vec3(1, 0, 5)), 0.f,
                1e-4f);
}

TEST_F(SceneTest, ReparentingKeepsWorldPoseAndRefusesCycles) {
    engine.loadSceneNow("Menu");
    Scene& s = *engine.activeScene();
    Entity& a = s.createEntity("A");
    Entity& b = s.createEntity("B");
    a.transform().setPosition({5, 0, 0});
    b.transform().setPosition({1, 2, 3});
    // The world position is kept by rewriting the local one: (1, 2, 3) - (5, 0, 0) = (-4, 2, 3).
    b.setParent(&a);
    EXPECT_NEAR(glm::distance(b.transform().position(), Vec3(1, 2, 3)), 0.f, 1e-5f);
    EXPECT_NEAR(glm::distance(b.transform().localPosition(), Vec3(-4, 2, 3)), 0.f, 1e-5f);
    LogCapture capture;
    // B is already under A, so this would close a loop. The call is refused with a log line and
    // the tree stays as it was.
    a.setParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_TRUE(capture.contains("Cannot move /A under its own child"));
    EXPECT_EQ(b.path(), "/A/B");
}

TEST(EulerAngles, RoundTripThroughQuaternions) {
    for (Vec3 e :
         {Vec3(0, 0, 0), Vec3(10, 20, 30), Vec3(0, 270, 0), Vec3(350, 45, 5), Vec3(80, 190, 0)}) {
        Vec3 back = eulerDegreesFromQuat(quatFromEulerDegrees(e));
        // One rotation has many Euler triples, so the angles themselves may come back different.
        // The rotations are compared instead, and abs is needed because q and -q are the same
        // rotation.
        Quat q1 = quatFromEulerDegrees(e), q2 = quatFromEulerDegrees(back);
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.f, 1e-5f) << e.x << " " << e.y << " " << e.z;
    }
}

}  // namespace
