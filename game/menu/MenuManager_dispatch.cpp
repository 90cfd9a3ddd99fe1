// MenuManager: the MainMenubtn table and the handlers of its buttons.

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "game/ads/AdsManager.h"
#include "game/menu/MenuManager.h"
#include "game/services/FirebaseManager.h"
#include "game/shell/ActionTable.h"
#include "game/shell/PlayerState.h"

namespace game {

using sdk::mobileads::AdPosition;

// Button names are matched exactly; a name that is not here does nothing.
const ActionTable<MenuManager>& MenuManager::buttonTable() {
    // Built once, on the first call, and then shared by every MenuManager: the entries hold member
    // pointers, not an object. A handler may live in another source file of the class, as onNext
    // does in the garage.
    static const ActionTable<MenuManager> buttons{
        {"Play", &MenuManager::onPlay},
        {"CarSetting", &MenuManager::onCarSetting},
        {"GarageBack", &MenuManager::onGarageBack},
        {"BackModeselect", &MenuManager::onBackModeselect},
        {"Modern", &MenuManager::onModern},
        {"multiLevel", &MenuManager::onMultiLevel},
        {"City", &MenuManager::onCity},
        {"BackLevelselect", &MenuManager::onBackLevelselect},
        {"Next", &MenuManager::onNext},
        {"Prev", &MenuManager::onPrev},
        {"SoundSetting", &MenuManager::onSoundSetting},
        {"Backtruckselect", &MenuManager::onBacktruckselect},
        {"QuitSetting", &MenuManager::onQuitSetting},
        {"Cross", &MenuManager::onCross},
        {"Tick", &MenuManager::onTick},
        {"MusicOn", &MenuManager::onMusicOn},
        {"MusicOff", &MenuManager::onMusicOff},
        {"SoundOn", &MenuManager::onSoundOn},
        {"SoundOff", &MenuManager::onSoundOff},
        {"steering", &MenuManager::onSteering},
        {"tilt", &MenuManager::onTilt},
        {"leftRight", &MenuManager::onLeftRight},
        {"Rewarded", &MenuManager::onRewarded},
        {"rewardvidPanelClose", &MenuManager::onRewardvidPanelClose},
        {"dailyReward", &MenuManager::onDailyReward},
        {"RateUs", &MenuManager::onRateUs},
        {"MoreGames", &MenuManager::onMoreGames},
        {"Privcypolicy", &MenuManager::onPrivcypolicy},
    };
    return buttons;
}

// This instance goes along with the name because the table itself holds none. "multiLevel" ends in
// onMultiLevel, while "MultiLevel" finds no entry.
void MenuManager::MainMenubtn(const std::string& buttonName) {
    buttonTable().run(*this, buttonName);
}

// A null Target is ignored, so a button bound without a target does nothing.
void MenuManager::SetTrue(engine::Entity* Target) {
    if (Target) Target->setActive(true);
}

void MenuManager::SetFalse(engine::Entity* Target) {
    if (Target) Target->setActive(false);
}

void MenuManager::modeCompPanalOff() {
    for (auto& panel : modeComp) hide(panel);
}

// Static, so a caller needs no live menu; the request crosses the scene change in the process-wide
// flag.
void MenuManager::gotoMainMenu() {
    // Raised before the load so that the next menu start finds it. Without an engine it stays
    // raised although no scene is loaded.
    rewardedVideoPanel = true;
    if (engine::Engine* e = engine::Engine::currentOrNull()) e->loadScene("MainMenu");
}

// --- Main panel, garage and back buttons ------------------------------------------------

void MenuManager::onPlay() {
    // A null remote() counts as "no loading screen", and the press goes straight to the click and
    // the ad count.
    if (remote() && remote()->startbtnloadingscreen) {
        currentMode = "Play";
        showPanel(kLoadingPanel);
        startLoadingBar();
        if (mainMenuAdsOn()) ads(&AdsManager::ShowMediumRectBanner);
    }
    click();
    // ShowFrequencyAd tests mainMenuAdsOn again by itself; the test here comes first because it
    // guards the read of remote()->startBtnads.
    if (mainMenuAdsOn() && remote()->startBtnads) ShowFrequencyAd();
    logEvent("Main_Menu_Start_Button");
}

// Switches the panels at once, whereas the way back in onGarageBack runs through the loading bar.
void MenuManager::onCarSetting() {
    click();
    hidePanel(kMainPanel);
    showPanel(kGaragePanel);
    logEvent("Garage_Button_Selected");
}

void MenuManager::onGarageBack() {
    click();
    if (mainMenuAdsOn()) ads(&AdsManager::ShowMediumRectBanner);
    // Names the ending that LoadingDelay runs. The garage panel is not hidden here, since the
    // actual panel switch belongs to that ending.
    currentMode = "GarageBack";
    showPanel(kLoadingPanel);
    startLoadingBar();
}

void MenuManager::onBackModeselect() {
    if (mainMenuAdsOn()) ads(&AdsManager::ShowMediumRectBanner);
    currentMode = "BackModeselect";
    showPanel(kLoadingPanel);
    startLoadingBar();
}

// --- Settings and exit ------------------------------------------------------------------

void MenuManager::onSoundSetting() {
    // Needs no guard, because with main-menu ads off the call returns without counting the press.
    ShowFrequencyAd();
    click();
    hidePanel(kMainPanel);
    showPanel(kSettingsPanel);
    // The panels have already changed by now, so settings open with or without ads; what follows
    // concerns the banner alone.
    if (!mainMenuAdsOn()) return;
    ads(&AdsManager::ShowMediumRectBanner);
    if (AdsManager* manager = AdsManager::Instance)
        manager->ChangeMediumRectBannerPosition(AdPosition::TopRight);
}

void MenuManager::onBacktruckselect() {
    // Undoes the move to the top right made by onSoundSetting. The position is restored whatever
    // the ad flag says; only the hiding below depends on it.
    if (AdsManager* manager = AdsManager::Instance)
        manager->ChangeMediumRectBannerPosition(AdPosition::TopLeft);
    click();
    showPanel(kMainPanel);
    hidePanel(kSettingsPanel);
    if (mainMenuAdsOn()) ads(&AdsManager::hideMediumRectAdPriority);
}

void MenuManager::onQuitSetting() {
    click();
    hidePanel(kMainPanel);
    showPanel(kExitPanel);
    // Both early returns come after the exit panel is shown, so the confirmation works with ads
    // off or with no ad manager.
    if (!mainMenuAdsOn()) return;
    AdsManager* manager = AdsManager::Instance;
    if (!manager) return;
    manager->ShowMediumRectAdPriority();
    manager->ChangeMediumRectBannerPosition(AdPosition::TopLeft);
    // An exitadpriority of 1 picks the first network; any other value, 0 included, picks the
    // second.
    manager->ShowInterstitialAdMainMenu(remote()->exitadpriority == 1
                                            ? InterstitialAdnetwork::AdmobInterstitial
                                            : InterstitialAdnetwork::OrvexInterstitial);
}

// The counterpart of onQuitSetting: takes its rectangle ad away and swaps the exit panel back for
// the main one.
void MenuManager::onCross() {
    if (mainMenuAdsOn()) ads(&AdsManager::hideMediumRectAdPriority);
    click();
    showPanel(kMainPanel);
    hidePanel(kExitPanel);
}

void MenuManager::onTick() {
    click();
    engine::Platform::quit();
}

// --- Rewarded offer and daily reward ----------------------------------------------------

void MenuManager::onRewarded() {
    click();
    // The offer is closed only while it is pending, but the rewarded ad is requested either way,
    // so the button also works without an offer.
    if (rewardedVideoPanel) {
        hide(noThanksBtn);
        hide(rewardedVidPanel);
        rewardedVideoPanel = false;
    }
    ads(&AdsManager::ShowRewardedAdPriority);
}

// Declines the offer without an ad. Clearing the flag matters as much as hiding the panel: it is
// static, and left raised it would ask the next menu start for the offer again.
void MenuManager::onRewardvidPanelClose() {
    hide(noThanksBtn);
    rewardedVideoPanel = false;
    hide(rewardedVidPanel);
}

void MenuManager::onDailyReward() {
    click();
    show(dailyRewardPanel);
}

}  // namespace game
