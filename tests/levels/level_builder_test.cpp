// The builder turns a level into a root with its ground, tagged obstacles, the "Comple"
// trigger over the bay's centre and a start point; a broken level is refused, not built.

#include <gtest/gtest.h>

#include <memory>

#include "content/levels/level_builder.h"
#include "content/levels/level_loader.h"
#include "content/levels/level_root.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_module.h"

namespace {

using namespace engine;

// Positions are [x, z] on the ground, so the start [2, -12] ends up at x 2, z -12. The car and the
// ramp name no tag while the kerb does, and the entry in "bays" leaves out its target, so the
// defaults are covered as well.
constexpr const char* kLevel = R"({
  "name": "Builder test", "size": [30, 40],
  "start": {"position": [2, -12], "heading": 90},
  "bay": {"position": [0, 10], "heading": 180, "size": [3, 5.5], "target": [1.2, 0.8]},
  "bays": [{"position": [-8, 10], "heading": 0, "size": [3, 5.5]}],
  "obstacles": [
    {"kind": "car", "model": 2, "position": [3.5, 10]},
    {"kind": "kerb", "from": [-14, -20], "to": [-14, 20], "tag": "Kerb"},
    {"kind": "ramp", "position": [10, 0], "size": [4, 3, 16]}
  ],
  "markings": [{"kind": "bay", "position": [3.5, 10]}],
  "decoration": [{"kind": "tree", "position": [-12, 0]}]
})";

// The constructor parses the level and builds it inside a scene load; the tests then only look at
// the entities it left behind.
class LevelBuilderTest : public ::testing::Test {
  protected:
    LevelBuilderTest() {
        // Installed before the scene loads, since the colliders made during the load are expected
        // to be in the physics world.
        PhysicsModule::install(engine);
        const content::LevelLoad load = content::parseLevel(kLevel, "builder.json");
        // An EXPECT, because the ASSERT macros return from the function and so cannot be used in a
        // constructor.
        EXPECT_TRUE(load.ok()) << load.firstError();
        level = *load.level;
        // The build function runs during loadSceneNow below, so root, start and refused are filled
        // in by the time the constructor ends.
        engine.setBuildList({{0, "Levels", [this](Scene& s) {
                                  Engine::BuildScope scope(s.engine());
                                  Entity& levels = s.createEntity("Levels");
                                  Entity& starts = s.createEntity("Starts");
                                  root = &content::buildLevelRoot(s, level, &levels, "Level 1");
                                  start = &content::buildStartPoint(s, level, &starts, "Start 1");
                                  // This goes by mode and number rather than by parsed data, and
                                  // 99 is a number the mode does not have. The outcome is kept for
                                  // the last test.
                                  refused = content::buildLevel(s, "Modern", 99, &levels, &starts);
                              }}});
        engine.loadSceneNow("Levels");
    }

    // Must stay above the engine, which takes this clock when it is initialised.
    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
    Engine engine{{clock, 0.02f}};
    content::LevelData level;
    // These point at entities that belong to the scene; the fixture does not own them, and they
    // are good only while that scene is loaded.
    Entity* root = nullptr;
    Entity* start = nullptr;
    content::BuiltLevel refused;
    LogCapture log;
};

TEST_F(LevelBuilderTest, ObstaclesAreStaticCollidersWithTheirTags) {
    Entity* obstacles = root->findChild("Obstacles");
    ASSERT_NE(obstacles, nullptr);
    // The children keep the order of the level's list: 0 is the car, 1 the kerb and 2 the ramp.
    // The indexes below depend on it.
    ASSERT_EQ(obstacles->children().size(), 3u);
    Entity& car = *obstacles->child(0);
    // The level gives the car no tag, so it gets the default for an obstacle.
    EXPECT_EQ(car.tag(), "isfailed");
    auto* box = car.getComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isTrigger());
    EXPECT_TRUE(box->inWorld());
    EXPECT_NE(car.findChild("Model"), nullptr);  // drawn as the roster's car
    EXPECT_EQ(obstacles->child(1)->tag(), "Kerb");
    EXPECT_EQ(obstacles->child(2)->tag(), "Ground");  // a ramp is driven on
    EXPECT_NE(root->findChild("Ground"), nullptr);
    EXPECT_EQ(root->findChild("Ground")->tag(), "Ground");
}

TEST_F(LevelBuilderTest, TheBayIsATriggerOverItsCentreRegion) {
    Entity* target = root->findPath("ParkingBay/Target");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->tag(), "Comple");
    auto* box = target->getComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    Vec3 lo, hi;
    // The middle of the two corners gives the centre and their difference gives the size. With the
    // bay at [0, 10] and a target of [1.2, 0.8], the box should run from -0.6 to 0.6 in x and from
    // 9.6 to 10.4 in z.
    ASSERT_TRUE(box->worldBounds(lo, hi));
    EXPECT_NEAR((lo.x + hi.x) * 0.5f, 0.f, 1e-3f);
    EXPECT_NEAR((lo.z + hi.z) * 0.5f, 10.f, 1e-3f);
    EXPECT_NEAR(hi.x - lo.x, 1.2f, 0.05f);  // heading 180 keeps the width across x
    EXPECT_NEAR(hi.z - lo.z, 0.8f, 0.05f);
    // A further bay is a goal of its own.
    Entity* second = root->findPath("ParkingBay 2/Target");
    // The first entry of "bays" is named as number 2, because the main bay already has the plain
    // name.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->tag(), "Comple");
    ASSERT_TRUE(second->getComponent<BoxCollider>()->worldBounds(lo, hi));
    // Only the centre is checked here, at the -8 of the entry's position, as the level gives this
    // bay no target size.
    EXPECT_NEAR((lo.x + hi.x) * 0.5f, -8.f, 1e-3f);
    EXPECT_NE(root->findChild("Markings"), nullptr);
    EXPECT_NE(root->findChild("Decoration"), nullptr);
}

TEST_F(LevelBuilderTest, TheStartPointCarriesTheStartPose) {
    const Vec3 p = start->transform().position();
    EXPECT_FLOAT_EQ(p.x, 2.f);
    EXPECT_FLOAT_EQ(p.z, -12.f);
    const Vec3 f = start->transform().forward();
    // The direction comes out of a rotation and so gets a small tolerance, while the position
    // above is compared as a plain float.
    EXPECT_NEAR(f.x, 1.f, 1e-4f);  // heading 90 faces +x
    EXPECT_EQ(start->parent()->name(), "Starts");
}

TEST_F(LevelBuilderTest, AMissingLevelIsRefusedAndSaysSo) {
    // A refusal still hands back a root and a start point, so a caller tells it by the playable
    // flag and not by a null pointer.
    ASSERT_NE(refused.root, nullptr);
    EXPECT_FALSE(refused.playable);
    auto* info = refused.root->getComponent<content::LevelRoot>();
    ASSERT_NE(info, nullptr);
    // The reason is kept on the root itself, where it can be read after the build.
    EXPECT_EQ(info->problem, "there is no level 99 in mode Modern");
    // Nothing of a level is left under the root, not even its ground.
    EXPECT_TRUE(refused.root->children().empty());
    ASSERT_NE(refused.startPoint, nullptr);
    EXPECT_EQ(refused.startPoint->name(), "Start 99");
}

}  // namespace
