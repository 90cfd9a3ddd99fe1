// The button dispatch: the interstitial counter, navigation, music and the "Play" button.

#include "game/shell/PlayerState.h"
#include "menu_fixture.h"

namespace menutest {
namespace {

using Dispatch = MenuFixture;

// Settings and back: the settings button counts one press of the interstitial counter.
void openAndCloseSettings(MenuFixture& f) {
    // Going back matters for the next round: pressOp() needs an active settings button, and that
    // panel change hides the main panel.
    f.pressOp("MenuManager", "MainMenubtn", "SoundSetting");
    f.pressOp("MenuManager", "MainMenubtn", "Backtruckselect");
}

// The test reads the static counter instead of watching for an ad. Two presses are counted and the
// third resets, so a frequency of n makes a cycle of n + 1 presses.
TEST_F(Dispatch, FrequencyTwoShowsTheInterstitialOnPressesThreeAndSix) {
    remote->mainMenuAds = true;
    remote->MainMenuAdFrequency = 2;
    startMenu();
    // The counter falls back to 0 exactly on the presses that show the interstitial.
    const int expected[] = {1, 2, 0, 1, 2, 0};
    for (int press = 0; press < 6; ++press) {
        openAndCloseSettings(*this);
        EXPECT_EQ(game::MenuManager::AdCount, expected[press]) << "press " << press + 1;
    }
}

TEST_F(Dispatch, TheCounterFollowsTheFrequencyAndSleepsWhileMenuAdsAreOff) {
    struct Case {
        bool adsOn;
        int frequency;
        int afterThree;
    };
    // After three calls: frequency 0 resets on each call and stays at 0; frequency 1 runs 1, 0, 1;
    // frequency 5 is still counting at 3. With the ads off nothing is counted, whatever the
    // frequency.
    const Case cases[] = {{true, 0, 0}, {true, 1, 1}, {true, 5, 3}, {false, 0, 0}, {false, 2, 0}};
    for (const Case& c : cases) {
        remote->mainMenuAds = c.adsOn;
        remote->MainMenuAdFrequency = static_cast<std::int16_t>(c.frequency);
        // The counter is static and outlives the menu, so a row would otherwise start from the
        // previous row's count.
        game::MenuManager::AdCount = 0;
        game::MenuManager& menu = startMenu();
        for (int i = 0; i < 3; ++i) menu.ShowFrequencyAd();
        EXPECT_EQ(game::MenuManager::AdCount, c.afterThree)
            << "ads " << c.adsOn << " frequency " << c.frequency;
    }
}

// Two direct calls and one settings press make 3. Frequency 4 keeps that below the reset, so a
// lost count cannot be mistaken for a shown ad.
TEST_F(Dispatch, TheCountIsSharedByEveryCallerAndSurvivesAnotherMenuStart) {
    remote->mainMenuAds = true;
    remote->MainMenuAdFrequency = 4;
    remote->levelSelectionBtnads = true;
    game::MenuManager* menu = &startMenu();
    menu->ShowInterstitialOnSettingGragebtn();
    menu->showOrvexInterstitialAds();
    menu = &startMenu();
    openAndCloseSettings(*this);
    EXPECT_EQ(game::MenuManager::AdCount, 3);
}

// Names must match exactly, including case and spaces: "Play " with a trailing space is as unknown
// as "play". The main panel (0) must stay, the loading panel (4) must stay hidden, and no event
// may be logged.
TEST_F(Dispatch, NamesOutsideTheTableDoNothing) {
    game::MenuManager& menu = startMenu();
    for (const char* name : {"play", "PLAY", "", "Play ", "Garage", "soundsetting"}) {
        menu.MainMenubtn(name);
        // Gives a change that takes effect a frame later the chance to show up before the checks.
        frame();
        EXPECT_TRUE(shownSelf(menu.MainmenuPanels[0])) << '"' << name << '"';
        EXPECT_FALSE(shownSelf(menu.MainmenuPanels[4])) << '"' << name << '"';
    }
    EXPECT_TRUE(events().empty());
}

TEST_F(Dispatch, PanelsChangeAsTheButtonsSay) {
    game::MenuManager& menu = startMenu();
    press("SoundSetting");
    EXPECT_FALSE(shownSelf(menu.MainmenuPanels[0]));
    EXPECT_TRUE(shownSelf(menu.MainmenuPanels[5]));
    press("Backtruckselect");
    EXPECT_TRUE(shownSelf(menu.MainmenuPanels[0]));
    EXPECT_FALSE(shownSelf(menu.MainmenuPanels[5]));
    press("QuitSetting");
    EXPECT_TRUE(shownSelf(menu.MainmenuPanels[3]));
    press("Cross");
    EXPECT_FALSE(shownSelf(menu.MainmenuPanels[3]));
    press("dailyReward");
    EXPECT_TRUE(shownSelf(menu.dailyRewardPanel));
    // The button's bound argument is the panel's own path, so the test takes it from the panel
    // instead of spelling it out.
    pressOp("MenuManager", "SetFalse", menu.dailyRewardPanel->path());
    EXPECT_FALSE(shownSelf(menu.dailyRewardPanel));
    press("CarSetting");
    EXPECT_TRUE(shownSelf(menu.MainmenuPanels[1]));
    EXPECT_FALSE(shownSelf(menu.MainmenuPanels[0]));
    EXPECT_TRUE(hasEvent("Garage_Button_Selected"));
    EXPECT_FALSE(engine->quitRequested());
    // Called directly because the garage has replaced the main panel, which leaves press() no
    // active quit button there; the call opens the quit panel that holds "Tick".
    menu.MainMenubtn("QuitSetting");
    press("Tick");
    EXPECT_TRUE(engine->quitRequested());
}

// The two waits bracket the bar's length: it must still cover the screen at 3.5 seconds and be
// gone at 4.5.
TEST_F(Dispatch, GarageBackRunsTheBarThenReturnsToTheMainPanel) {
    game::MenuManager& menu = startMenu();
    press("CarSetting");
    press("GarageBack");
    EXPECT_TRUE(shownSelf(menu.MainmenuPanels[4]));
    runFor(3.5);
    EXPECT_TRUE(shownSelf(menu.MainmenuPanels[4])) << "the bar runs about four seconds";
    runFor(1.0);
    EXPECT_FALSE(shownSelf(menu.MainmenuPanels[4]));
    EXPECT_FALSE(shownSelf(menu.MainmenuPanels[1]));
    EXPECT_TRUE(shownSelf(menu.MainmenuPanels[0]));
    EXPECT_EQ(menu.loadingText->text, "100%");
}

TEST_F(Dispatch, PlayWithoutTheLoadingScreenStillLogsItsEvent) {
    remote->startbtnloadingscreen = false;
    game::MenuManager& menu = startMenu();
    press("Play");
    EXPECT_FALSE(shownSelf(menu.MainmenuPanels[4]));
    EXPECT_TRUE(shownSelf(menu.MainmenuPanels[1])) << "the scene leads Play on to the garage";
    // Comparing the whole list also proves that the event is logged once and that nothing else is.
    EXPECT_EQ(events(), std::vector<std::string>{"Main_Menu_Start_Button"});
}

TEST_F(Dispatch, PlayWithTheLoadingScreenCoversTheChangeWithTheBar) {
    remote->startbtnloadingscreen = true;
    game::MenuManager& menu = startMenu();
    press("Play");
    EXPECT_TRUE(shownSelf(menu.MainmenuPanels[4]));
    // The mode is set at the press itself, before the bar has run.
    EXPECT_EQ(menu.currentMode, "Play");
    runFor(4.5);
    EXPECT_FALSE(shownSelf(menu.MainmenuPanels[4]));
    EXPECT_TRUE(hasEvent("Main_Menu_Start_Button"));
}

// There are four tracks, 0 to 3. Positions out of range are brought back as well: previous from 7
// lands on 3, not 6, and next from -1 lands on 0.
TEST_F(Dispatch, MusicTracksWrapAtBothEnds) {
    struct Case {
        int from;
        bool next;
        int to;
    };
    const Case cases[] = {{0, false, 3}, {3, true, 0},  {1, true, 2}, {2, false, 1},
                          {3, false, 2}, {7, false, 3}, {-1, true, 0}};
    for (const Case& c : cases) {
        game::MenuManager& menu = startMenu();
        // Set after the menu's start, so the step begins at this position whatever the start did.
        game::MenuManager::currentMusicIndex = c.from;
        c.next ? menu.NextMusic() : menu.PreviousMusic();
        EXPECT_EQ(game::MenuManager::currentMusicIndex, c.to)
            << c.from << (c.next ? " next" : " previous");
        // The fallback of -1 keeps a missing key from passing as a stored track 0.
        EXPECT_EQ(engine::Prefs::getInt("CurrentMusicIndex", -1), c.to);
        EXPECT_EQ(menu.mainmenuaudio->clip, menu.Game_Music[static_cast<std::size_t>(c.to)]);
    }
}

// Choosing track 2 changes the stored preference and the clip but not currentMusicIndex, so the
// following next goes from 0 to 1 and not from 2 to 3.
TEST_F(Dispatch, AChosenTrackDoesNotMoveTheNextAndPreviousPosition) {
    game::MenuManager& menu = startMenu();
    menu.SettingMusicChange(2);
    EXPECT_EQ(engine::Prefs::getInt("CurrentMusicIndex"), 2);
    EXPECT_EQ(menu.mainmenuaudio->clip, menu.Game_Music[2]);
    EXPECT_EQ(game::MenuManager::currentMusicIndex, 0);
    menu.NextMusic();
    EXPECT_EQ(game::MenuManager::currentMusicIndex, 1);
}

TEST_F(Dispatch, StopMusicTogglesTheMusicAndItsFaces) {
    game::MenuManager& menu = startMenu();
    ASSERT_TRUE(menu.mainmenuaudio->isPlaying());
    press("SoundSetting");
    // The same operation is pressed twice; pressOp() picks whichever button bound to it is
    // pressable at that moment, so it works with either face showing.
    pressOp("MenuManager", "StopMusic");
    EXPECT_FALSE(menu.mainmenuaudio->isPlaying());
    EXPECT_TRUE(shownSelf(menu.PauseMusicbtn));
    EXPECT_FALSE(shownSelf(menu.PlayMusicbtn));
    pressOp("MenuManager", "StopMusic");
    EXPECT_TRUE(menu.mainmenuaudio->isPlaying());
    EXPECT_FALSE(shownSelf(menu.PauseMusicbtn));
    EXPECT_TRUE(shownSelf(menu.PlayMusicbtn));
}

TEST_F(Dispatch, RewardedButtonClosesTheOfferAndClearsTheRequest) {
    // The request is static, so it can be made before the menu exists, and it must be cleared by
    // the button or it would still stand at the next start.
    game::MenuManager::rewardedVideoPanel = true;
    game::MenuManager& menu = startMenu();
    press("Rewarded");
    EXPECT_FALSE(shownSelf(menu.rewardedVidPanel));
    EXPECT_FALSE(game::MenuManager::rewardedVideoPanel);
}

TEST_F(Dispatch, ReturningFromAnotherScreenAsksForTheOffer) {
    startMenu();
    game::MenuManager::gotoMainMenu();
    // The first frame carries out the scene change and the second lets the new scene start. The
    // menu is then read from _instance again, since the one from startMenu() belonged to the
    // earlier scene.
    frame();
    ASSERT_EQ(engine->activeSceneName(), "MainMenu");
    frame();
    EXPECT_TRUE(shown(game::MenuManager::_instance->rewardedVidPanel));
}

}  // namespace
}  // namespace menutest
