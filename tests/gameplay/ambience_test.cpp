// The ambience components on a small physics lot: the celebration runner's confetti only
// after a clean run, the fly-through handing over to the follow camera, the turntables, and
// the diagnostic logger's one shortened line.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/platform.h"
#include "game/gameplay/VectorLerp.h"
#include "game/gameplay/player.h"
#include "game/gameplay/roa.h"
#include "game/gameplay/rot.h"
#include "game/gameplay/sampleScript.h"

namespace gameplay_test {
namespace {

using namespace engine;

// Both the clock and the engine use this step, so one frame in these tests stands for one fixed
// step of physics.
constexpr float kStep = 0.02f;

class AmbienceTest : public ::testing::Test {
  protected:
    // The layers are static, so they are reset before the module is installed and again in the
    // destructor. Physics is installed before the scene loads, so it is there when the first
    // collider is added.
    AmbienceTest() {
        PhysicsLayers::reset();
        PhysicsModule::install(engine);
        engine.setBuildList({{0, "Lot", [](Scene&) {}}});
        engine.loadSceneNow("Lot");
    }
    ~AmbienceTest() override { PhysicsLayers::reset(); }

    void run(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame. Without it, 1.5 / 0.02 could come out just
        // under 75 in floating point and lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            clock->advance(kStep);
            engine.runFrame();
        }
    }

    Entity& box(const char* name, const char* tag, const Vec3& at, bool trigger) {
        Entity& e = engine.createEntity(name);
        e.setTag(tag);
        e.transform().setPosition(at);
        e.addComponent<BoxCollider>(BoxColliderDef{.size = Vec3(1.f), .isTrigger = trigger});
        return e;
    }

    // A runner sliding along +x toward the target at x = 6, past an obstacle at x = 3 when
    // blocked is set; its confetti hidden.
    game::player& runner(bool blocked) {
        // The crate is solid and stands in the way, while the target is a trigger that the runner
        // can enter.
        if (blocked) box("Crate", "obstacles", {3.f, 0.5f, 0.f}, false);
        box("Target", "Comple", {6.f, 0.5f, 0.f}, true);
        confetti = &engine.createEntity("Confetti");
        // Hidden at the start, so finding it active later means that the player component showed
        // it.
        confetti->setActive(false);
        Entity& e = engine.createEntity("Runner");
        e.transform().setPosition({0.f, 0.5f, 0.f});
        e.addComponent<BoxCollider>(BoxColliderDef{.size = Vec3(0.6f)});
        // The lot has no ground, so gravity would pull the runner down past the crate and the
        // target before it reached them.
        auto& body = e.addComponent<Rigidbody>(RigidbodyDef{.mass = 10.f, .useGravity = false});
        auto& p = e.addComponent<game::player>();
        p.myConfetti = Ref<Entity>(confetti);
        run(kStep);
        // At 6 units per second the runner, 0.3 from centre to front, touches the target's near
        // face at x = 5.5 after about 0.87 s, or the crate's at 2.5 after about 0.37 s. The 1.5 s
        // the tests run covers both.
        body.setVelocity({6.f, 0.f, 0.f});
        return p;
    }

    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
    // Members are initialised in the order they are declared, so the clock has to stand above the
    // engine that takes it.
    Engine engine{{clock, kStep}};
    Entity* confetti = nullptr;
};

TEST_F(AmbienceTest, AClearRunShowsTheConfettiOnce) {
    game::player& p = runner(false);
    run(1.5f);
    EXPECT_TRUE(confetti->activeSelf());
    // The count goes up once for the target, although the runner stays in contact with it for the
    // remaining frames.
    EXPECT_EQ(p.triggercount, 1);
    EXPECT_TRUE(p.entity().getComponent<Rigidbody>()->isKinematic()) << "it stops at the target";
}

TEST_F(AmbienceTest, NoConfettiAfterAnObstacle) {
    game::player& p = runner(true);
    run(1.5f);
    EXPECT_EQ(p.triggercount, 1) << "the crate counted";
    EXPECT_TRUE(p.entity().getComponent<Rigidbody>()->isKinematic());
    // Even carried on into the target, it shows nothing.
    p.entity().transform().setPosition({6.f, 0.5f, 0.f});
    // These ten frames let physics notice the overlap with the target, so hidden confetti means it
    // was held back and not that the contact was missed.
    run(0.2f);
    EXPECT_FALSE(confetti->activeSelf());
}

TEST_F(AmbienceTest, TheFlyThroughMovesOnByItsOwnCountAndHandsOverToTheFollowCamera) {
    Entity& cam = engine.createEntity("Cam");
    auto& follow = cam.addComponent<game::roa>();  // any component stands in for the follower
    // The follower starts switched off, so finding it enabled at the end proves the handover.
    follow.setEnabled(false);
    auto& fly = cam.addComponent<game::VectorLerp>();
    fly.lerpTime = 2.f;
    fly.MyPositions = {{0.f, 5.f, 10.f}, {10.f, 5.f, 0.f}};
    fly.followCamera = Ref<Component>(follow);
    run(kStep * 2);
    EXPECT_EQ(fly.Length, 2);
    // t grows by 1 − (1 − 0.04)^n: past 0.9 after 57 frames of 0.02 s at lerpTime 2.
    run(kStep * 54);
    // 56 frames have run, and 1 - 0.96^56 is about 0.898, just short of 0.9. The 57th brings it to
    // about 0.902, so the index moves on within the next two frames and t starts again from near
    // 0.
    EXPECT_EQ(fly.PosIndex, 0);
    run(kStep * 2);
    EXPECT_EQ(fly.PosIndex, 1);
    EXPECT_LT(fly.t, 0.1f);
    // 58 frames are 1.16 s, and another second makes 2.16 s, past the lerpTime of 2.
    run(1.f);
    EXPECT_FALSE(fly.enabled()) << "switched off after lerpTime seconds";
    EXPECT_TRUE(follow.enabled());
}

TEST_F(AmbienceTest, TurntablesTurnAboutTheirAxes) {
    Entity& table = engine.createEntity("Table");
    table.addComponent<game::roa>().speed = 10.f;
    Entity& fan = engine.createEntity("Fan");
    fan.addComponent<game::rot>();
    run(1.f);
    // At 10 degrees per second one frame turns the table by 0.2 degrees, so the tolerance of 0.3
    // allows one frame more or less.
    EXPECT_NEAR(table.transform().localEulerAngles().y, 10.f, 0.3f);
    EXPECT_NEAR(fan.transform().localEulerAngles().z, 40.f, 0.5f);
}

TEST_F(AmbienceTest, TheLoggerWritesAShortenedIdentifierOnce) {
    LogCapture log;
    engine.createEntity("Logger").addComponent<game::sampleScript>();
    run(kStep * 5);
    // Five frames have run, so a count of one shows that the line is not written on each of them.
    EXPECT_EQ(log.count("Kya aata hay : "), 1u);
    const std::string id = Platform::deviceUniqueIdentifier();
    // Makes the next checks meaningful: with more than 8 characters, the four that are logged are
    // less than half of the identifier.
    ASSERT_GT(id.size(), 8u);
    EXPECT_FALSE(log.contains(id)) << "the whole identifier never reaches the log";
    EXPECT_TRUE(log.contains("Kya aata hay : " + id.substr(0, 4) + "…"));
    // A text too short to hide anything shows none of its characters.
    EXPECT_EQ(game::sampleScript::shortened("abc"), "…");
}

}  // namespace
}  // namespace gameplay_test
