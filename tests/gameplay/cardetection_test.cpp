// The crash detector: counting crashes, failing, the once-per-level revive and parking.

#include "engine/platform/vibration.h"
#include "level_fixture.h"

namespace gameplay_test {
namespace {

class CrashTest : public LevelTest {
  protected:
    void SetUp() override { load(); }

    void expectFrozen(bool frozen) {
        EXPECT_EQ(body().isKinematic(), frozen);
        EXPECT_EQ(body().constraints() == RigidbodyConstraints::FreezeAll, frozen);
    }

    /// The revive reward paid out, as the manager reports it.
    void payRevive() {
        manager().revive = true;
        panel(5).setActive(false);
        panel(3).setActive(true);
        run(kStep);
    }
};

TEST_F(CrashTest, OnlyObstaclesTaggedIsfailedCount) {
    touch("Prop");
    run(1.f);  // resting on the lot's ground all along
    EXPECT_EQ(detector->carcrashchance, 0);
    EXPECT_EQ(crashText(), "");
    touch("CrateLeft");
    EXPECT_EQ(detector->carcrashchance, 1);
    EXPECT_EQ(crashText(), "01/03");
}

TEST_F(CrashTest, ThirdCrashWithoutReviveFailsAtOnceAndFreezesTheCar) {
    const int vibrations = Vibration::requests();
    touch("CrateLeft");
    touch("CrateRight");
    EXPECT_EQ(crashText(), "02/03");
    EXPECT_EQ(outcome(), "playing");
    expectFrozen(false);
    EXPECT_EQ(engine.findPath("/CrashEffect"), nullptr);

    touch("CrateLeft");
    EXPECT_EQ(crashText(), "03/03");
    EXPECT_EQ(outcome(), "failed");
    EXPECT_FALSE(panel(3).activeSelf());
    EXPECT_FALSE(panel(5).activeSelf());
    EXPECT_FALSE(detector->reviving);
    expectFrozen(true);
    EXPECT_EQ(Vibration::requests() - vibrations, 4);  // one per crash, one more on the third
    Entity* effect = engine.findPath("/CrashEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().position(),
              engine.findPath("/CrateLeft")->transform().position());

    // The failed level stays failed: later contacts change nothing.
    bump("CrateRight");
    EXPECT_EQ(detector->carcrashchance, 3);
    EXPECT_EQ(crashText(), "03/03");
    EXPECT_FALSE(manager().isfailed);
}

TEST_F(CrashTest, ReviveIsOfferedOncePerLevelAndCrashesWaitForTheGraceTime) {
    remote->revivemepanel = true;
    for (const char* crate : {"CrateLeft", "CrateRight", "CrateLeft"}) touch(crate);
    EXPECT_EQ(outcome(), "playing");
    EXPECT_TRUE(detector->reviving);
    expectFrozen(true);
    EXPECT_FALSE(panel(3).activeSelf());

    run(0.9f);
    EXPECT_FALSE(panel(5).activeSelf());
    bump("CrateRight");  // pending revive: ignored
    run(0.2f);
    EXPECT_TRUE(panel(5).activeSelf());
    EXPECT_EQ(detector->carcrashchance, 3);

    payRevive();
    EXPECT_EQ(detector->revivechance, 1);
    EXPECT_EQ(detector->carcrashchance, 0);
    EXPECT_EQ(crashText(), "00/03");
    expectFrozen(false);

    run(1.5f);
    touch("CrateLeft");  // within 2 s of the revive: ignored
    EXPECT_EQ(detector->carcrashchance, 0);
    run(0.6f);
    EXPECT_FALSE(detector->reviving);

    for (const char* crate : {"CrateRight", "CrateLeft"}) touch(crate);
    EXPECT_EQ(crashText(), "02/03");
    touch("CrateRight");  // the revive is used up: fails at once although the flag is on
    EXPECT_EQ(outcome(), "failed");
    EXPECT_FALSE(detector->reviving);
    run(1.5f);
    EXPECT_FALSE(panel(5).activeSelf());
}

TEST_F(CrashTest, DelayEndsAPendingReviveByFailingTheLevel) {
    remote->revivemepanel = true;
    for (const char* crate : {"CrateLeft", "CrateRight", "CrateLeft"}) touch(crate);
    run(1.2f);
    ASSERT_TRUE(panel(5).activeSelf());
    EXPECT_EQ(outcome(), "playing");
    detector->Delay();
    EXPECT_TRUE(manager().isfailed);
    EXPECT_FALSE(panel(5).activeSelf());
    EXPECT_FALSE(panel(3).activeSelf());
    expectFrozen(true);
}

TEST_F(CrashTest, TwoCrashesThenTheBayWinsAfterTwoAndAHalfSeconds) {
    touch("CrateLeft");
    touch("CrateRight");
    touch("Bay");
    EXPECT_TRUE(detector->cir);
    EXPECT_FALSE(panel(3).activeSelf());
    run(kStep);
    expectFrozen(true);
    EXPECT_FALSE(buttons->activeSelf());
    EXPECT_TRUE(detector->once);
    Entity* firework = engine.findPath("/Firework");
    ASSERT_NE(firework, nullptr);
    EXPECT_EQ(firework->transform().position(), Vec3(0.f, 3.f, 14.5f));

    run(2.4f);
    EXPECT_EQ(outcome(), "playing");
    run(0.16f);  // raised 2.5 s after the bay, taken by the manager in the next frame
    EXPECT_EQ(outcome(), "won");
    EXPECT_FALSE(detector->cir);
    EXPECT_EQ(crashText(), "02/03");

    // The manager took the win and cleared the flag; nothing raises it again.
    run(3.f);
    EXPECT_FALSE(manager().iswin);
    int fireworks = 0;
    for (auto& root : engine.activeScene()->roots()) fireworks += root->name() == "Firework";
    EXPECT_EQ(fireworks, 1);
}

// The detector works for the manager of the stored mode: in the multi-level mode a
// GameManager left alive is not its manager and is neither written nor failed.
TEST_F(LevelTest, InTheMultiLevelModeTheGameManagerIsNotTouched) {
    Prefs::setString("thisModeSelected", "multiLevel");
    load();
    for (const char* crate : {"CrateLeft", "CrateRight", "CrateLeft"}) touch(crate);
    EXPECT_EQ(detector->playerprefstore, "multiLevel");
    EXPECT_EQ(detector->carcrashchance, 3);
    EXPECT_EQ(crashText(), "");
    EXPECT_EQ(outcome(), "playing");
    EXPECT_TRUE(panel(3).activeSelf());
}

}  // namespace
}  // namespace gameplay_test
