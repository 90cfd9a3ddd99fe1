// The countdown, the speed button, the revive panel's close button and the pause forwarder.

#include "level_fixture.h"

namespace gameplay_test {
namespace {

class LevelComponentsTest : public LevelTest {
  protected:
    void SetUp() override { load(); }
    bool shown(const std::string& path) { return engine.findPath(path)->activeSelf(); }
    std::string shownOf(const std::string& prefix) {
        std::string out;
        for (int i = 0; i < 4; ++i)
            if (Entity* e = engine.findPath(prefix + std::to_string(i)); e && e->activeSelf())
                out += std::to_string(i);
        return out;
    }
};

TEST_F(LevelComponentsTest, CountdownShowsOneTwoThreeASecondApartThenHidesItself) {
    ASSERT_EQ(game::GoCr::_Instance, engine.findPath("/GoCr")->getComponent<game::GoCr>());
    game::GoCr::_Instance->Image3();
    EXPECT_EQ(shownOf("/GoCr/Count"), "1");
    run(0.9f);
    EXPECT_EQ(shownOf("/GoCr/Count"), "1");
    run(0.2f);
    EXPECT_EQ(shownOf("/GoCr/Count"), "2");
    run(0.8f);
    EXPECT_EQ(shownOf("/GoCr/Count"), "2");
    run(0.2f);
    EXPECT_EQ(shownOf("/GoCr/Count"), "3");
    run(0.8f);
    EXPECT_TRUE(shown("/GoCr"));
    run(0.2f);
    EXPECT_FALSE(shown("/GoCr"));
}

TEST_F(LevelComponentsTest, SpeedButtonStartsInModeOneAndCyclesTheDrag) {
    auto& speed = *engine.findPath("/GameManager")->getComponent<game::changeSpeed>();
    EXPECT_EQ(speed.myCar.get(), car);
    EXPECT_EQ(speed.counter, 1);
    EXPECT_FLOAT_EQ(body().drag(), 1.5f);
    EXPECT_EQ(shownOf("/GameManager/Indicator"), "1");
    EXPECT_EQ(shownOf("/GameManager/Banner"), "");

    const float drags[] = {1.5f, 1.f, 3.f, 1.5f};
    const char* modes[] = {"1", "2", "0", "1"};
    for (int press = 0; press < 4; ++press) {
        speed.ChangeCarSpeed();
        EXPECT_FLOAT_EQ(body().drag(), drags[press]) << "press " << press;
        EXPECT_EQ(shownOf("/GameManager/Indicator"), modes[press]);
        EXPECT_EQ(shownOf("/GameManager/Banner"), modes[press]);
        run(2.1f);
        EXPECT_EQ(shownOf("/GameManager/Banner"), "");
        EXPECT_EQ(shownOf("/GameManager/Indicator"), modes[press]);
    }

    // A second press within 2 s: its banner goes when the first press's time runs out.
    speed.ChangeCarSpeed();
    run(1.5f);
    speed.ChangeCarSpeed();
    EXPECT_EQ(shownOf("/GameManager/Banner"), "0");
    run(0.6f);
    EXPECT_EQ(shownOf("/GameManager/Banner"), "");
    EXPECT_EQ(shownOf("/GameManager/Indicator"), "0");

    speed.counter = 7;  // not a mode: the press does nothing
    speed.ChangeCarSpeed();
    EXPECT_EQ(speed.counter, 7);
    EXPECT_FLOAT_EQ(body().drag(), 3.f);
}

TEST_F(LevelComponentsTest, RevivePanelShowsItsCloseButtonTwoSecondsAfterThePanel) {
    EXPECT_FALSE(shown("/GameManager/Panel5/Closebtn"));
    panel(5).setActive(true);
    run(1.9f);
    EXPECT_FALSE(shown("/GameManager/Panel5/Closebtn"));
    run(0.2f);
    EXPECT_TRUE(shown("/GameManager/Panel5/Closebtn"));
}

TEST_F(LevelComponentsTest, ForwarderSurvivesLoadsForwardsToTheLiveManagerOrDoesNothing) {
    game::GamPlayUIHandler* first = game::GamPlayUIHandler::Instance;
    ASSERT_NE(first, nullptr);
    manager().gamemanagerbtn("Paused");
    run(1.5f);  // the pause routine runs in real time
    first->Resume();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(panel(2).activeSelf());
    panel(0).setActive(true);
    first->Next();
    EXPECT_EQ(manager().btnPressed, "Next");
    EXPECT_TRUE(manager().loadingTimerBool);
    EXPECT_FALSE(panel(0).activeSelf());

    // The next level scene brings its own copy: the first one stays, the copy goes.
    engine.loadSceneNow("Gameplay");
    run(kStep);
    EXPECT_EQ(game::GamPlayUIHandler::Instance, first);
    EXPECT_EQ(engine.findComponents<game::GamPlayUIHandler>().size(), 1u);
    first->Restart();
    EXPECT_EQ(manager().btnPressed, "Restart");

    // Back in the menu no manager is alive: a press does nothing (and touches no freed one).
    engine.loadSceneNow("MainMenu");
    run(kStep);
    EXPECT_EQ(game::GameManager::_instance, nullptr);
    EXPECT_EQ(game::GamPlayUIHandler::Instance, first);
    first->Home();
    EXPECT_FALSE(engine::Engine::current().findComponent<game::GameManager>());
}

}  // namespace
}  // namespace gameplay_test
