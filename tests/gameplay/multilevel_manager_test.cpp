// The multi-level manager by name: every field, static and operation its description names
// is reachable (the console reads them, the scene's buttons call them), and what belongs to
// the level-based manager alone is not there.

#include <gtest/gtest.h>

#include "engine/core/class_registry.h"
#include "game/register_game.h"

namespace {

// Checks names alone, by string lookup on the class description: no manager is created, no field
// is read and no operation is called. A wrong type or a broken operation would therefore pass
// here. Renaming a listed member means changing its string here too.
TEST(GameManagerMultiLevelRegistry, EveryNamedFieldStaticAndOperationIsRegistered) {
    // Registration comes before the lookup, which goes by name through the registry shared by the
    // whole process.
    game::registerGameClasses();
    const engine::ClassInfo* info = engine::ClassRegistry::global().find("GameManagerMultiLevel");
    // Stops the test on a missing class, because every check below goes through this pointer.
    // Those checks use EXPECT instead, so one run reports all the names that are wrong.
    ASSERT_NE(info, nullptr);
    // The static "_instance" is looked up through the same call as the ordinary fields.
    // "adLoadingPanel" and "AdLoadingPanel" differ only in the case of one letter and are two
    // separate entries, so neither is a duplicate to remove.
    const char* fields[] = {
        "_instance", "levels", "LevelPosition", "levelNoText", "LevelCompleteLevelNumber",
        "LevelFailedLevelNumber", "LevelPausedLevelNumber", "LevelFailedPopUpscr",
        // Shared with the level-based manager.
        "soundclip", "adoptiveadimg", "playercars", "GameManagerpanels", "LevelCompleteCamera",
        "mainAudio", "SteeringWheel", "completeTimeText", "completeCoins", "CompleteTotalReward",
        "timer", "iswin", "isfailed", "CallOnce", "car", "completeTexts", "LevelCompletestars",
        "failBtns", "CompBtns", "pauseBtns", "panelDelayRoutine", "settingsPanel", "loadingPanel",
        "loadingTimer", "progress", "loadingTimerBool", "sliderBar", "loadingText", "noOfAdsLeft",
        "noInternetPanel", "adsControlPanel", "btnPressed", "confirmationPanel", "confirmationText",
        "doubleBtn", "skipLevelBtn", "adControlCloseBtn", "adLoadingPanel", "ResetCarbtnPressed",
        "currentMusicIndex", "musicStop", "PauseMusicbtn", "PlayMusicbtn", "SteeringSlider",
        "CrashText", "showAdOnce", "AdLoadingPanel", "revive", "Racebtn", "leftRace", "rightRace",
        "Steeringcontrl", "buttoncontrl", "LeftHandControlBtn", "RightHandControlBtn"};
    for (const char* name : fields) EXPECT_NE(info->field(name), nullptr) << name;
    // Operations are looked up by a call of their own, so a name has to stand in the list that
    // matches how it is registered. "setSteeringSize" and "SteeringSize" are separate entries here
    // as well.
    const char* operations[] = {"gamemanagerbtn",
                                "LoadFuncAfterLoading",
                                "updateCoinsAfterReward",
                                "RemoveAdsOnWatchAds",
                                "SkipLevel",
                                "reviveme",
                                "revived",
                                "ChangeGearOnRevive",
                                "ResetCar",
                                "SetBool",
                                "adsControlExit",
                                "setAdControlCloseBtn",
                                "noInternetAvailable",
                                "noInternetExit",
                                "hideAdoptiveBannerAd",
                                "Hidebanner",
                                "PlaySound",
                                "EnableAudioListener",
                                "allLevelCompletePanelRateUs",
                                "allLevelCompletePanelMoreGames",
                                "AD_Brannoc",
                                "AD_Tolvane",
                                "AD_Merrowick",
                                "AD_Quenstead",
                                "AD_Haldrum",
                                "AD_Corvessa",
                                "AD_Pellinor",
                                "panelDelay",
                                "setLevel",
                                "setControllers",
                                "steeringControl",
                                "TiltControl",
                                "btnControl",
                                "LeftHandControls",
                                "RightHandControls",
                                "setSteeringSize",
                                "SteeringSize",
                                "settingsBtn",
                                "settingOK",
                                "Music",
                                "Sound",
                                "NextMusic",
                                "PreviousMusic",
                                "StopMusic"};
    for (const char* name : operations) EXPECT_NE(info->operation(name), nullptr) << name;
    // The level-based manager's own: the mode captions and containers, the dance, the
    // music volume cap, the sun, its static flag and the dance's skip.
    const char* absent[] = {"ModernModeNameText",
                            "CityModeNameText",
                            "modeText",
                            "modernlevels",
                            "citylevels",
                            "DanceObj",
                            "girl1",
                            "SkipButton",
                            "Volume",
                            "directionalLight",
                            "removeMediumBanner"};
    // A misspelt name would also give null and pass unnoticed, so these strings have to match the
    // level-based manager's own spelling exactly. A name that becomes shared by both managers has
    // to move from this list to the first one.
    for (const char* name : absent) EXPECT_EQ(info->field(name), nullptr) << name;
    // Checked apart from the list above because it is asked for as an operation, not as a field.
    EXPECT_EQ(info->operation("StopCouroutineComplete"), nullptr);
}

}  // namespace
