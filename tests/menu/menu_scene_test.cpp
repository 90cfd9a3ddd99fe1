// What the "MainMenu" scene gives the menu controller and the showroom.

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "game/ads/AdsManager.h"
#include "game/ads/SetRewardType.h"
#include "menu_fixture.h"
#include "sdk/widgets/daily_reward_calendar.h"

namespace menutest {
namespace {

using MenuScene = MenuFixture;

// Looks through the whole subtree and stops at the first button whose class, operation and
// argument all match. An empty arg stands for a binding without an argument. Duplicates are not
// noticed: two buttons with the same binding pass as one does.
bool anyButtonBound(engine::Entity& root, const std::string& cls, const std::string& op,
                    const std::string& arg) {
    std::vector<engine::Button*> buttons;
    // The true takes in inactive entities. Most panels are closed when the menu starts, and their
    // buttons would be missed without it.
    root.getComponentsInChildren(buttons, true);
    for (auto* b : buttons)
        if (b->boundTo(cls, op, arg)) return true;
    return false;
}

// A scene reference that was never filled in tests as false. Checking them together here makes a
// gap in the scene fail under one clear name instead of as a crash in some later test.
TEST_F(MenuScene, EveryPanelAndControlTheControllerReadsIsInPlace) {
    game::MenuManager& menu = startMenu();
    // Has to stop the test on a mismatch, because the loop near the end indexes panels 1 to 5.
    ASSERT_EQ(menu.MainmenuPanels.size(), 6u);
    for (auto& p : menu.MainmenuPanels) EXPECT_TRUE(p);
    // Walks over pointers to the controller's own members, so a new panel needs just one more line
    // in this list.
    for (const auto* ref : {&menu.modernLevelPanel,
                            &menu.classicLevelPanel,
                            &menu.cityLevelPanel,
                            &menu.dailyRewardPanel,
                            &menu.carBuyBtn,
                            &menu.carSelectBtn,
                            &menu.nextBtn,
                            &menu.prevBtn,
                            &menu.PauseMusicbtn,
                            &menu.PlayMusicbtn,
                            &menu.modeSelection,
                            &menu.multilevelunlock,
                            &menu.modernlevelunlock,
                            &menu.citylevelunlock,
                            &menu.steeringBtn,
                            &menu.leftRightBtn,
                            &menu.tiltBtn,
                            &menu.rewardedVidPanel,
                            &menu.noThanksBtn,
                            &menu.carUnlockedCongPanel,
                            &menu.carUnlockWithCoinsUnsuccessfullPanel,
                            &menu.carUnlockWithCoinClose})
        EXPECT_TRUE(*ref);
    EXPECT_EQ(menu.soundonoff.size(), 2u);
    EXPECT_EQ(menu.musiconoff.size(), 2u);
    EXPECT_EQ(menu.modeComp.size(), 2u);
    // A lower bound, so more tracks can be added without touching the test; the track restored by
    // index needs at least three.
    EXPECT_GE(menu.Game_Music.size(), 4u);
    EXPECT_TRUE(menu.impact);
    EXPECT_TRUE(menu.mainmenuaudio && menu.soundclip && menu.spark && menu.winscore);
    EXPECT_TRUE(menu.musicslide && menu.soundslider && menu.sliderBar && menu.loadingText);
    // The bar's range has to end at 100, the same scale as the percentage shown in loadingText.
    EXPECT_FLOAT_EQ(menu.sliderBar->maxValue, 100.f);
    EXPECT_TRUE(menu.numOfAdsToUnlockCarText);
    // Only the main panel is up at the start.
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(menu.MainmenuPanels[i]->activeSelf()) << i;
    EXPECT_TRUE(menu.MainmenuPanels[0]->activeSelf());
}

// The cars, their upgrade boards and their price tags are parallel lists joined by index, and the
// showroom keeps a fourth one. Adding a car means extending all four, as well as the number 14
// here.
TEST_F(MenuScene, TheGarageHasFourteenCarsWithModelsBoardsAndPricedTags) {
    game::MenuManager& menu = startMenu();
    ASSERT_EQ(menu.carselect.size(), 14u);
    ASSERT_EQ(menu.upgarde.size(), 14u);
    ASSERT_EQ(menu.priceimage.size(), 14u);
    for (std::size_t i = 0; i < 14; ++i) {
        std::vector<engine::MeshRenderer*> parts;
        // Includes inactive parts, since 13 of the 14 cars are switched off at the start.
        menu.carselect[i]->getComponentsInChildren(parts, true);
        EXPECT_GE(parts.size(), 6u) << "car " << i << ": body, cabin, four wheels";
        const std::string price =
            menu.priceimage[i]->getComponentInChildren<engine::Text>(true)->text;
        // Needed beside the digit check, which an empty string would pass.
        EXPECT_FALSE(price.empty());
        // Digits alone are allowed, so "1,250" or a price with a currency sign fails.
        EXPECT_EQ(price.find_first_not_of("0123456789"), std::string::npos) << price;
        // Car 0 is the one on show at a fresh start. Its board is up with it, while no tag is, its
        // own included.
        EXPECT_EQ(menu.carselect[i]->activeSelf(), i == 0);
        EXPECT_EQ(menu.upgarde[i]->activeSelf(), i == 0);
        EXPECT_FALSE(menu.priceimage[i]->activeSelf());
    }
    game::MainMenu* showroom = engine->findComponent<game::MainMenu>();
    ASSERT_NE(showroom, nullptr);
    ASSERT_EQ(showroom->vehicleSetting.size(), 14u);
    // Compares identity, not looks: the showroom must hold the very entity the garage shows, or
    // its material settings would belong to another model. Car 3 serves as the sample.
    EXPECT_EQ(showroom->vehicleSetting[3].vehicle.get(), menu.carselect[3].get());
    EXPECT_TRUE(showroom->vehicleSetting[3].bodyMat && showroom->vehicleSetting[3].ringMat);
    engine::Entity& garage = *menu.MainmenuPanels[1];
    EXPECT_TRUE(anyButtonBound(garage, "MenuManager", "buyThisCar", ""));
    EXPECT_TRUE(anyButtonBound(garage, "MenuManager", "useThisCar", ""));
    EXPECT_TRUE(anyButtonBound(garage, "MenuManager", "ModeSelection", ""));
    // This button belongs to another class than the three above it, which is why the class is part
    // of the match.
    EXPECT_TRUE(anyButtonBound(garage, "SetRewardType", "SetCurrentRewardAdType", ""));
}

// The watch-video button's rewarded view pays out as one step of the shown car's unlock.
TEST_F(MenuScene, TheWatchVideoButtonAsksForACarUnlock) {
    game::MenuManager& menu = startMenu();
    auto* reward = menu.carBuyBtn->getComponentInChildren<game::SetRewardType>(true);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->currentRewardAdType, game::RewardAdType::unlockCar);
    // A value other than 0 is planted first, so the zero below proves that the call reset the
    // counter.
    game::AdsManager::rewardCounter = 3;
    reward->SetCurrentRewardAdType();  // without an ad manager only the counter changes
    EXPECT_EQ(game::AdsManager::rewardCounter, 0);
}

// The daily-reward panel is the calendar widget, paying into the coin balance.
TEST_F(MenuScene, TheDailyRewardPanelCarriesTheCalendarPayingIntoTheBalance) {
    game::MenuManager& menu = startMenu();
    // Searched on the panel itself, not below it, so the widget has to sit on the panel's root
    // entity.
    auto* calendar = menu.dailyRewardPanel->getComponent<sdk::widgets::DailyRewardCalendar>();
    ASSERT_NE(calendar, nullptr);
    // The same key the menu's coin label reads. With another key a claim would be stored where the
    // label never looks.
    EXPECT_EQ(calendar->coinKey, "Winscore");
    // The labels, claimed marks and today marks are three lists with one entry per day of a
    // seven-day round, so their lengths have to agree.
    EXPECT_EQ(calendar->rewardLabels.size(), 7u);
    EXPECT_EQ(calendar->claimedMarks.size(), 7u);
    EXPECT_EQ(calendar->todayMarks.size(), 7u);
    ASSERT_TRUE(calendar->claimButton);
    EXPECT_TRUE(calendar->claimButton->boundTo("DailyRewardCalendar", "Claim"));
    EXPECT_TRUE(calendar->statusText);
}

// MainMenubtn() picks its action by the text it is given, so a name spelled differently in the
// scene would leave a button without effect. The names must match letter for letter, unusual
// spellings and capitals included. Each missing one is reported by name.
TEST_F(MenuScene, EveryDispatchNameHasItsButton) {
    startMenu();
    // The whole canvas is searched, so a button may move to another panel without breaking this
    // test; renaming the canvas would break the lookup.
    engine::Entity& canvas = *engine->findPath("/MenuCanvas");
    for (const char* name : {"Play",        "CarSetting", "GarageBack",   "BackModeselect",
                             "Modern",      "multiLevel", "City",         "BackLevelselect",
                             "Next",        "Prev",       "SoundSetting", "Backtruckselect",
                             "QuitSetting", "Cross",      "Tick",         "MusicOn",
                             "MusicOff",    "SoundOn",    "SoundOff",     "steering",
                             "tilt",        "leftRight",  "Rewarded",     "rewardvidPanelClose",
                             "dailyReward", "RateUs",     "MoreGames",    "Privcypolicy"})
        EXPECT_TRUE(anyButtonBound(canvas, "MenuManager", "MainMenubtn", name)) << name;
    // These operations have handlers of their own and take no argument, hence the empty string in
    // the check.
    for (const char* op :
         {"AD_BrannocModeSelection", "AD_Brannoc", "AD_Yarrowind", "AD_Pellinor", "AD_Quenstead",
          "AD_Haldrum", "AD_Corvessa", "NextMusic", "PreviousMusic", "StopMusic", "SetControlLeft",
          "SetControlRight", "modeCompPanalOff", "closeCarUnlockPanel",
          "carUnlockWithCoinsUnsuccessfullPanelClose"})
        EXPECT_TRUE(anyButtonBound(canvas, "MenuManager", op, "")) << op;
    EXPECT_TRUE(anyButtonBound(canvas, "GetImageFromURL", "OpenStoreMainMenu", ""));
    EXPECT_TRUE(anyButtonBound(canvas, "GetImageFromURL", "OpenStore", ""));
}

TEST_F(MenuScene, TheShowroomCameraIsTheMainCamera) {
    startMenu();
    // Fatal, because the next line reads the camera's entity.
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(engine::Camera::main()->entity().name(), "MainCamera");
}

// While the save file cannot be read the main page says, under its title, that this run keeps
// no progress; with a readable save it says nothing. (menu_ads_clear.pks keeps the line clear
// of the ads.)
TEST_F(MenuScene, TheMainPageSaysProgressIsNotKeptOnlyWhileTheSaveCannotBeRead) {
    const auto unreadable = dataDir / "prefs.txt";
    // A path that is a directory cannot be read as a file, which gives a failing save on any
    // platform without touching permissions.
    std::filesystem::create_directories(unreadable);  // a folder where the file should be
    for (bool readable : {false, true}) {
        SCOPED_TRACE(readable ? "readable save" : "unreadable save");
        store.open((readable ? dataDir / "other.txt" : unreadable).string());
        // Confirms that the setup produced the intended state; without it a store that had opened
        // after all would make the checks below meaningless.
        ASSERT_EQ(store.keepsProgress(), readable);
        startMenu();
        engine::Entity* notice = engine->findPath("/MenuCanvas/MainPanel/SaveNotice");
        ASSERT_NE(notice, nullptr);
        // Asks for visibility through all parents, so a notice that is switched on under a closed
        // panel does not count.
        EXPECT_EQ(notice->activeInHierarchy(), !readable);
        auto* text = notice->getComponentInChildren<engine::Text>(true);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, content::kSaveNoticeText);
    }
}

}  // namespace
}  // namespace menutest
