// FreeModeManager: scene start, setLevel, the outcomes of the frame loop, the button table,
// the endings of the leave-level bar and the skip.

#include "game/gameplay/FreeModeManager.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/ads/AdsManager.h"
#include "game/menu/MenuManager.h"
#include "game/services/FirebaseManager.h"
#include "game/shell/ActionTable.h"
#include "game/shell/GameModes.h"
#include "game/shell/PlayerState.h"
#include "vehicle/chase_camera.h"

namespace game {

// --- Scene start ---------------------------------------------------------------------------

// The car, the instance and the time scale; the steering method, the hand layout and the
// banners stay as the scene sets them. The outcome is open from the start.
void FreeModeManager::onCreate() {
    createChosenCar();
    _instance = this;
    rewardHooks_.attach(RewardHookOwner::FreeModeManager, *this);
    engine::Time::setTimeScale(1.f);
    CallOnce = true;
}

void FreeModeManager::onDestroy() {
    rewardHooks_.detach();
    if (_instance == this) _instance = nullptr;
}

void FreeModeManager::alltextofPanel() {
    hideAll(ModernModeNameText);
    hideAll(CityModeNameText);
    setLevel();
}

void FreeModeManager::setLevel() {
    if (levelNumber() == kLastLevel) hide(skipLevelBtn);
    engine::Engine& engine = entity().scene().engine();
    if (engine::Entity* player = engine.findWithTag("Player"))
        car = engine::Ref<engine::Entity>(*player);
    placeCarAt(FreeModeLevelPosition.get());
    // The chase camera starts behind the car where it now stands.
    if (auto* chase = engine.findComponent<vehicle::ChaseCamera>()) chase->snapToTarget();
}

int FreeModeManager::levelNumber() const {
    return MenuManager::levelselectionnumber;
}

const GameMode* FreeModeManager::playedMode() {
    const GameMode* mode = storedGameMode();
    return mode && (mode->name == "Modern" || mode->name == "City") ? mode : nullptr;
}

void FreeModeManager::showCaption(std::size_t i) {
    if (const GameMode* mode = playedMode())
        showAt(mode->name == "Modern" ? ModernModeNameText : CityModeNameText, i);
}

void FreeModeManager::onUpdate() {
    stepFrame();
}

// --- The outcome -------------------------------------------------------------------------

void FreeModeManager::onLevelWon() {
    panelDelayRoutine = startRoutine(panelDelay("complete"));
    if (const GameMode* mode = playedMode()) {
        showCaption(0);
        unlockAfterWin(*mode->unlockKey, levelNumber(), mode->levelCount);
    }
    payLevelCoins(kWinCoins);
    hidePanel(kPlayPanel);
    hidePanel(kHiddenOnWinPanel);
    iswin = false;
    CallOnce = false;
    logLevelEvent("Level_Win");
    ads(&AdsManager::HideBanner);
}

void FreeModeManager::onLevelFailed() {
    panelDelayRoutine = startRoutine(panelDelay("fail"));
    showCaption(1);
    hidePanel(kPlayPanel);
    isfailed = false;
    CallOnce = false;
    setText(failedTimeText, formatLevelTime(timer));
    setText(failedTotalReward, std::to_string(PlayerState::get(keys::Winscore)));
    logLevelEvent("Level_Failed");
    ads(&AdsManager::HideBanner);
}

// --- Buttons (no click sound in this scene) ----------------------------------------------

bool FreeModeManager::runButton(std::string_view name) {
    static const ActionTable<FreeModeManager> buttons{
        {"Paused", &FreeModeManager::onPaused},   {"Resume", &FreeModeManager::onResume},
        {"Restart", &FreeModeManager::onRestart}, {"Next", &FreeModeManager::onNext},
        {"Home", &FreeModeManager::onHome},       {"Rewarded", &FreeModeManager::onRewarded},
        {"RateUs", &FreeModeManager::onRateUs},
    };
    return buttons.run(*this, name);
}

void FreeModeManager::onPaused() {
    showCaption(2);
    engine::AudioListener::setPause(true);
    enterPause();
}

// Resuming also stops a pause routine that has not finished, so that it does not open the
// pause panel over the running game.
void FreeModeManager::onResume() {
    stopPauseRoutine();
    hideAll(pauseBtns);
    hideRectangle();
    if (remoteFlag(&FirebaseManager::gamePlaySmallBanner)) ads(&AdsManager::ShowBanner);
    resumePlay();
}

void FreeModeManager::onRestart() {
    startLeaveBar("Restart");
    hideRectangle();
    ads(&AdsManager::ShowInterstitialAdPriorityNewAds);
}

// The bar starts without hiding the menu small banner, and the regular chain shows its
// interstitial.
void FreeModeManager::onNext() {
    engine::Time::setTimeScale(1.f);
    showAdOnce = true;
    btnPressed = "Next";
    loadingTimerBool = true;
    show(loadingPanel);
    hideRectangle();
    if (!AdsManager::isAdsRemovedByReward && AdsManager::isNetConnected)
        ads(&AdsManager::ShowInterstitialAdPriority);
}

void FreeModeManager::onHome() {
    PlayerState::set(keys::isloading, 1);
    startLeaveBar("Home");
    ads(&AdsManager::ShowInterstitialAdPriorityNewAds);
}

void FreeModeManager::onRewarded() {
    PlayerState::set(keys::scriptName, "gameManager");
    ads(&AdsManager::ShowRewardedAdPriority);
}

void FreeModeManager::onRateUs() {
    openLink(links.rateUs);
}

void FreeModeManager::SkipLevel() {
    AdsManager::rewardCounter = 1;
    ads(&AdsManager::ShowRewardedAdPriority);
}

// --- Leaving (synchronously) ---------------------------------------------------------------

void FreeModeManager::onLeaveBarFull() {
    hideRectangle();
}

bool FreeModeManager::runEnding(std::string_view name) {
    static const ActionTable<FreeModeManager> endings{
        {"Home", &FreeModeManager::leaveHome},
        {"Restart", &FreeModeManager::leaveRestart},
        {"Next", &FreeModeManager::leaveNext},
    };
    return endings.run(*this, name);
}

void FreeModeManager::leaveHome() {
    PlayerState::set(keys::isloading, 1);
    engine::Time::setTimeScale(1.f);
    hideRectangle();
    entity().scene().engine().loadScene(1);
}

// Restarting drives the free-drive map again from its start point.
void FreeModeManager::leaveRestart() {
    engine::Time::setTimeScale(1.f);
    entity().scene().engine().loadScene(kFreeDriveSceneName);
}

// On to the stored mode's next level; after its last level, back to the menu. With no
// level mode stored (free drive reached before any mode was played) there is no next level
// to go to: the menu, rather than a loading panel that never ends.
void FreeModeManager::leaveNext() {
    engine::Time::setTimeScale(1.f);
    const GameMode* mode = playedMode();
    if (!mode) {
        engine::Log::info("Next: no level mode is stored, back to the menu");
        entity().scene().engine().loadScene("MainMenu");
        return;
    }
    const int level = levelNumber();
    if (level >= mode->levelCount) {
        entity().scene().engine().loadScene("MainMenu");
        return;
    }
    MenuManager::levelselectionnumber = level + 1;
    entity().scene().engine().loadScene(mode->sceneName);
}

}  // namespace game
