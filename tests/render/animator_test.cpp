/*
 * Plays motions on a single entity and checks where its transform ends up. The fixture prepares
 * the entity with a default state and one chosen by a bool parameter, then leaves it inactive
 * until a test activates it. Parameters take effect at the next advance(), which picks the state
 * and then moves the pose; most tests call it directly to control the time exactly. The last test
 * samples the motion formulas with no entity at all.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "render_fixture.h"

using namespace engine;

namespace {

// Does something visible besides writing the journal: root motion goes off on entering and on
// again on leaving, so a test can also see that the hook got the right animator. The journal is
// borrowed and must outlive the calls.
struct Hooks : StateHook {
    std::vector<std::string>* journal;
    explicit Hooks(std::vector<std::string>* j) : journal(j) {}
    void onStateEnter(Animator& a) override {
        journal->push_back("enter");
        a.applyRootMotion = false;
    }
    void onStateExit(Animator& a) override {
        journal->push_back("exit");
        a.applyRootMotion = true;
    }
};

class AnimatorTest : public rendertest::RenderFixture {
  protected:
    Entity* e = nullptr;
    Animator* anim = nullptr;
    void SetUp() override {
        RenderFixture::SetUp();
        e = &scene().createEntity("Figure");
        e->transform().setLocalPosition({1.f, 0.f, 0.f});
        // Stays inactive during the setup so that a test can still add states before the animator
        // starts.
        e->setActive(false);
        anim = &e->addComponent<Animator>();
        // An empty parameter name makes this the state that plays when no other is chosen. It
        // turns 90 degrees a second about y.
        anim->addState({"Idle", "", {MotionKind::Spin, {0.f, 1.f, 0.f}, 90.f}, {}});
        // Slides 4 units along z in 2 seconds while "Go" is true, so z has grown by 2 after one
        // second.
        anim->addState(
            {"Drive", "Go", {MotionKind::Slide, {}, 0.f, 1.f, 1.f, 2.f, {0.f, 0.f, 4.f}}, {}});
    }
};

TEST_F(AnimatorTest, TheIdleStatePlaysUntilAParameterChoosesAnother) {
    e->setActive(true);
    ASSERT_NE(anim->currentState(), nullptr);
    EXPECT_EQ(anim->currentState()->name, "Idle");
    anim->advance(1.f);
    EXPECT_NEAR(e->transform().localEulerAngles().y, 90.f, 1e-3f);
    anim->setBool("Go", true);
    EXPECT_TRUE(anim->getBool("Go"));
    anim->advance(1.f);
    EXPECT_EQ(anim->currentState()->name, "Drive");
    EXPECT_NEAR(e->transform().localEulerAngles().y, 0.f, 1e-3f)
        << "a new state starts from the rest pose";
    EXPECT_FALSE(anim->getBool("Unknown"));
}

TEST_F(AnimatorTest, RootMotionMovesTheEntityForGoodAndOffItPlaysInPlace) {
    e->setActive(true);
    anim->setBool("Go", true);
    // A step of no length enters "Drive" first, so the next one measures a full second from the
    // start of the slide.
    anim->advance(0.f);
    anim->advance(1.f);
    EXPECT_NEAR(e->transform().localPosition().z, 2.f, 1e-4f);
    // Six seconds in all, well past the two the slide lasts, so z must stop at 4 and not run on.
    anim->advance(5.f);
    EXPECT_NEAR(e->transform().localPosition().z, 4.f, 1e-4f) << "the slide ends";
    anim->setBool("Go", false);
    anim->advance(0.1f);
    EXPECT_NEAR(e->transform().localPosition().z, 4.f, 1e-4f) << "travel stays after the state";

    // Were root motion still on, the second slide would add 2 and bring z to 6.
    anim->applyRootMotion = false;
    anim->setBool("Go", true);
    anim->advance(0.f);
    anim->advance(1.f);
    EXPECT_NEAR(e->transform().localPosition().z, 4.f, 1e-4f) << "in place";
}

TEST_F(AnimatorTest, HooksAreToldOfEnteringAndLeavingTheirState) {
    std::vector<std::string> log;
    AnimatorState dance{"Dance", "Dance1", {MotionKind::Dance}, {std::make_shared<Hooks>(&log)}};
    anim->addState(dance);
    e->setActive(true);
    anim->setBool("Dance1", true);
    anim->advance(0.1f);
    EXPECT_FALSE(anim->applyRootMotion);
    anim->setBool("Dance1", false);
    anim->advance(0.1f);
    EXPECT_TRUE(anim->applyRootMotion);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(AnimatorTest, ADisabledAnimatorLeavesThePoseAlone) {
    e->setActive(true);
    // Turns the entity away from its rest pose first, so a disabled animator that reset the pose
    // would be caught too.
    frame(0.5);
    const Quat pose = e->transform().localRotation();
    anim->setEnabled(false);
    frame(0.5);
    EXPECT_EQ(e->transform().localRotation(), pose);
    // Even a direct call must do nothing while disabled, not just the frame loop.
    anim->advance(1.f);
    EXPECT_EQ(e->transform().localRotation(), pose);
}

// The bob has height 0.5 and a period of 1, so it peaks at a quarter and is lowest at three
// quarters. The swing reaches 90 degrees in 2 seconds: 45 at second 1, and still 90 at second 5. A
// default motion gives the identity rotation.
TEST(ProceduralMotion, SamplesAreTheMotionsShape) {
    MotionDef bob{MotionKind::Bob, {0.f, 1.f, 0.f}, 0.f, 0.5f, 1.f};
    EXPECT_NEAR(sampleMotion(bob, 0.25f).poseOffset.y, 0.5f, 1e-5f);
    EXPECT_NEAR(sampleMotion(bob, 0.75f).poseOffset.y, -0.5f, 1e-5f);
    MotionDef swing{MotionKind::Swing, {0.f, 1.f, 0.f}, 0.f, 90.f, 1.f, 2.f};
    EXPECT_NEAR(glm::degrees(glm::angle(sampleMotion(swing, 5.f).rotation)), 90.f, 1e-3f);
    EXPECT_NEAR(glm::degrees(glm::angle(sampleMotion(swing, 1.f).rotation)), 45.f, 1e-3f);
    EXPECT_EQ(sampleMotion(MotionDef{}, 3.f).rotation, Quat(1.f, 0.f, 0.f, 0.f));
}

}  // namespace
