/*
 * Checks the level code that works without a running engine: the time text, the capped coin sum,
 * the timing of the loading bar and the names under which classes are registered. The first two
 * call static functions, and the bar is stepped by hand with variables the test owns. The registry
 * tests fill the global registry and then look names up as strings, so a renamed or dropped entry
 * fails with its name in the message. Registration has to come before the lookup, and each of
 * those tests does it for itself, so either can run alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/class_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "game/gameplay/LevelManagerCore.h"
#include "game/register_game.h"
#include "game/shell/FakeLoadingBar.h"
#include "vehicle/vehicle_classes.h"

namespace {

using game::FakeLoadingBar;
using game::LevelManagerCore;

// The text is not minutes and seconds. The time is rounded to whole seconds, padded with zeros to
// at least four digits and given a colon before the last two, so 83.4 becomes 83, then 0083, then
// "00:83".
TEST(LevelTime, ShowsRoundedSecondsWithAColonBeforeTheLastTwoDigits) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // The cases cover the edges: 9.5 rounds up to 10, 99.6 rounds to 100 and so carries a digit
    // across the colon as "01:00", and 12345 shows that the left part grows beyond two digits and
    // is not cut.
    const Case cases[] = {{83.4f, "00:83"}, {125.2f, "01:25"}, {0.f, "00:00"},
                          {9.5f, "00:10"},  {99.6f, "01:00"},  {12345.f, "123:45"}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelManagerCore::formatLevelTime(c.seconds), c.shown) << c.seconds;
}

// Coins are a signed 32-bit count, and overflowing one is undefined in C++. The limit therefore
// has to be applied without ever forming the too large sum in 32 bits.
TEST(LevelCoins, AdditionsStopAtTheThirtyTwoBitMaximum) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(LevelManagerCore::addCoins(1000, 200), 1200);
    // The true sum would be 100 past the maximum of 2147483647, so the result is the maximum
    // itself and not a negative number.
    EXPECT_EQ(LevelManagerCore::addCoins(kMax - 100, 200), kMax);
    // A full balance stays full, and adding to it is no error.
    EXPECT_EQ(LevelManagerCore::addCoins(kMax, 200), kMax);
}

// The bar lasts the same whatever the frame rate: 100 % after 2.5 s, full at 3 s.
TEST(FakeLoadingBar, LastsTheSameAtEveryFrameRate) {
    // The rates run from coarse to fine steps, about 90 frames at 30 fps and 720 at 240 fps for
    // the same 3 seconds. A bar that advanced by a fixed amount per frame would fail at most of
    // them.
    for (int fps : {30, 60, 144, 240}) {
        // The bar works on the caller's variables, so progress can be read here after each step.
        // Both start at zero for each rate, or the second run would begin with a finished bar.
        float timer = 0.f, progress = 0.f;
        engine::Text label;
        // The third argument is null, so the bar has to run with the label as its only display.
        FakeLoadingBar bar(timer, progress, nullptr, &label);
        const float frame = 1.f / static_cast<float>(fps);
        int frames = 0;
        // The end is asked of the bar and not counted in advance; the number of frames it took is
        // what gets measured.
        while (!bar.reached(FakeLoadingBar::kSceneChangeAt)) {
            bar.advance(frame);
            ++frames;
            // Up to 100 the label is the progress rounded to the nearest whole number, so 49.6
            // reads "50%". Beyond 100 the two part, which is why the comparison stops there.
            if (progress <= 100.f) {
                EXPECT_EQ(label.text, std::to_string(std::lround(progress)) + "%");
            }
        }
        // The last step can overshoot the end by up to one frame, and the extra half leaves room
        // for rounding errors adding up in the timer. At 30 fps this allows 0.05 s, at 240 fps
        // about 0.006 s.
        EXPECT_NEAR(static_cast<float>(frames) * frame, 3.f, 1.5f * frame) << fps << " fps";
        EXPECT_EQ(label.text, "100%") << "the label stops at 100 while the bar runs on";
        // Shows that the run really went past the point where the label stops, so the "100%" above
        // is the cap at work.
        EXPECT_GT(progress, 100.f);
    }
}

// Every field, static and operation the level manager's description names is reachable by
// name (the console reads them, the scene's buttons call them).
TEST(GameManagerRegistry, EveryNamedFieldStaticAndOperationIsRegistered) {
    // The other registry test makes this call too, so registering the game classes has to bear
    // being done twice in one process.
    game::registerGameClasses();
    const engine::ClassInfo* info = engine::ClassRegistry::global().find("GameManager");
    // A fatal check, because info is dereferenced for every name below.
    ASSERT_NE(info, nullptr);
    // The names are compared as exact strings, case and odd spelling included. adLoadingPanel and
    // AdLoadingPanel are two separate entries, so neither may be dropped as a duplicate of the
    // other.
    const char* fields[] = {"_instance",
                            "removeMediumBanner",
                            "soundclip",
                            "adoptiveadimg",
                            "playercars",
                            "ModernModeNameText",
                            "CityModeNameText",
                            "modeText",
                            "GameManagerpanels",
                            "LevelCompleteCamera",
                            "mainAudio",
                            "SteeringWheel",
                            "completeTimeText",
                            "completeCoins",
                            "CompleteTotalReward",
                            "timer",
                            "iswin",
                            "isfailed",
                            "modernlevels",
                            "citylevels",
                            "modernLevelPosition",
                            "cityLevelPosition",
                            "CallOnce",
                            "car",
                            "completeTexts",
                            "LevelCompletestars",
                            "failBtns",
                            "CompBtns",
                            "pauseBtns",
                            "panelDelayRoutine",
                            "settingsPanel",
                            "loadingPanel",
                            "loadingTimer",
                            "progress",
                            "loadingTimerBool",
                            "sliderBar",
                            "loadingText",
                            "noOfAdsLeft",
                            "noInternetPanel",
                            "adsControlPanel",
                            "btnPressed",
                            "confirmationPanel",
                            "confirmationText",
                            "doubleBtn",
                            "skipLevelBtn",
                            "adControlCloseBtn",
                            "adLoadingPanel",
                            "LevelFailedPopUp",
                            "DanceObj",
                            "Volume",
                            "ResetCarbtnPressed",
                            "directionalLight",
                            "currentMusicIndex",
                            "musicStop",
                            "PauseMusicbtn",
                            "PlayMusicbtn",
                            "SteeringSlider",
                            "CrashText",
                            "showAdOnce",
                            "girl1",
                            "girl2",
                            "girl3",
                            "SkipButton",
                            "AdLoadingPanel",
                            "revive",
                            "Racebtn",
                            "leftRace",
                            "rightRace",
                            "Steeringcontrl",
                            "buttoncontrl",
                            "LeftHandControlBtn",
                            "RightHandControlBtn"};
    // A missing name does not end the loop, so one run reports all of them.
    for (const char* name : fields) EXPECT_NE(info->field(name), nullptr) << name;
    // Operations are looked up apart from fields. Here too near-equal names are separate entries,
    // such as setSteeringSize and SteeringSize, or revive among the fields and reviveme and
    // revived here.
    const char* operations[] = {"gamemanagerbtn",
                                "updateCoinsAfterReward",
                                "RemoveAdsOnWatchAds",
                                "SkipLevel",
                                "reviveme",
                                "revived",
                                "ChangeGearOnRevive",
                                "StopCouroutineComplete",
                                "ResetCar",
                                "SetBool",
                                "adsControlExit",
                                "setAdControlCloseBtn",
                                "noInternetAvailable",
                                "noInternetExit",
                                "HideAdaptive",
                                "hideadoptiveBanner",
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
                                "panelDelay",
                                "setLevel",
                                "LoadFuncAfterLoading",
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
    // Only the presence of the name is checked. No operation is called, so one bound to the wrong
    // function would still pass.
    for (const char* name : operations) EXPECT_NE(info->operation(name), nullptr) << name;
}

// The components on the car and the level's display answer to the names of their fields,
// statics and operations too.
TEST(LevelComponentsRegistry, EveryNamedFieldStaticAndOperationIsRegistered) {
    game::registerGameClasses();
    // The table draws on the game classes and the vehicle classes, so both sets are registered
    // before the first lookup.
    vehicle::registerVehicleClasses();
    struct Names {
        const char* cls;
        std::vector<const char*> fields, operations;
    };
    // The entry for the shared instance is spelled differently from class to class: _Instance in
    // GoCr, Instance in GamPlayUIHandler and instance in CarSpecsGamePlay. Making them uniform in
    // one place would break lookups by the old name.
    const Names table[] = {
        {"cardetection",
         {"reviving", "revivechance", "cir", "levelfail", "levelcom", "audiosound", "fireworkpos",
          "firej", "fail", "once", "playerprefstore", "carcrashchance"},
         {"Delay", "revive", "resumegameplay", "revived", "DelayCom"}},
        {"Revive", {"Closebtn"}, {"Active_Closebtn"}},
        {"GoCr", {"_Instance", "gopanelk", "uibut"}, {"Image3", "Image2", "Image1", "Image0"}},
        {"GamPlayUIHandler",
         {"Instance", "PauseScreen", "LevelFailedScreen", "LevelCompleteScreen"},
         {"Resume", "Restart", "Next", "Home"}},
        {"changeSpeed",
         {"myCar", "speedImages", "speedModeimages", "counter"},
         {"ChangeCarSpeed", "CarSpeed", "turnOffImage"}},
        {"CarSpecsGamePlay",
         {"instance", "cars", "car1Tattoo", "car2Tattoo", "car3Tattoo", "car4Tattoo", "car1Rim",
          "car2Rim", "car3Rim", "car4Rim", "car1Color", "cars1Material", "cars2Material",
          "cars3Material", "cars4Material"},
         {"TattooSelect", "RimSelect", "colorSelect"}},
        {"VehicleController",
         {"maxspeed", "orgMaxSpeed"},
         {"changeSpeed20", "changeSpeed30", "changeSpeed50", "carreset"}},
    };
    for (const Names& row : table) {
        const engine::ClassInfo* info = engine::ClassRegistry::global().find(row.cls);
        // An unregistered class ends the test here, since its info would be null below; the rows
        // after it are then not checked.
        ASSERT_NE(info, nullptr) << row.cls;
        for (const char* name : row.fields)
            EXPECT_NE(info->field(name), nullptr) << row.cls << "." << name;
        // The class name is part of the message because some names, such as revived, also occur in
        // another class.
        for (const char* name : row.operations)
            EXPECT_NE(info->operation(name), nullptr) << row.cls << "." << name;
    }
}

}  // namespace
