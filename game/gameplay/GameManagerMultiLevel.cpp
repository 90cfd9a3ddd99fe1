// GameManagerMultiLevel: the two start phases, the outcomes of the frame loop, setLevel, the
// button table, the endings of the leave-level bar and the reward hooks and buttons.

#include "game/gameplay/GameManagerMultiLevel.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/ads/AdsManager.h"
#include "game/gameplay/GameManager.h"
#include "game/menu/MenuManager.h"
#include "game/services/FirebaseManager.h"
#include "game/shell/ActionTable.h"
#include "game/shell/PlayerState.h"
#include "vehicle/chase_camera.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_settings.h"

namespace game {

namespace {
constexpr const char* kScene = "multiLevel";
}  // namespace

// --- Scene start, first phase ----------------------------------------------------------

// Runs when the manager's object is created, before any other start step of the scene. The
// music starts here; the steering method waits for the second phase.
void GameManagerMultiLevel::onCreate() {
    clampedLevel(MenuManager::multilevelselectionnumber, kLevels);
    createChosenCar();
    _instance = this;
    rewardHooks_.attach(RewardHookOwner::GameManagerMultiLevel, *this);
    // The menu's track first, then the stored one (0 when absent) wins.
    currentMusicIndex = MenuManager::currentMusicIndex;
    currentMusicIndex = PlayerState::get(keys::CurrentMusicIndex);
    playTrack(currentMusicIndex);
    applyLevelSound();
}

void GameManagerMultiLevel::onDestroy() {
    rewardHooks_.detach();
    if (_instance == this) _instance = nullptr;
}

// --- Scene start, second phase ---------------------------------------------------------

void GameManagerMultiLevel::onStart() {
    loadingTimer = 0.f;
    loadingTimerBool = false;
    setMusicVolume();
    muteWhenStored();
    hideStartObjects();
    showLevelNumber();
    writeStartKeys();
    engine::Log::info("Car No : " + std::to_string(PlayerState::get(keys::Usecar)));
    // The chosen entry of playercars is a template, not a scene object: beside the car made
    // from it in the first phase there is nothing of it to show.
    applyHandLayout();
    setLevel();
    if (remoteFlag(&FirebaseManager::gamePlaySmallBanner)) ads(&AdsManager::ShowBannerGameplay);
    logLevelEvent("Level_Start");
    logEvent("Car_" + std::to_string(chosenCarIndex()) + "_Used_In_Level");
    setControllers();
    setSteeringSize();
    ads(&AdsManager::HideBanner);
}

// The stored music volume as it is (no cap for loud settings in this mode).
void GameManagerMultiLevel::setMusicVolume() {
    if (auto* music = mainAudio.get()) music->volume = PlayerState::get(keys::musicVol);
}

void GameManagerMultiLevel::hideStartObjects() {
    hide(LevelCompleteCamera);
    hide(LevelCompletestars);
    hideAll(completeTexts);
}

void GameManagerMultiLevel::showLevelNumber() {
    const std::string number = std::to_string(levelNumber());
    for (const auto* text : {&levelNoText, &LevelCompleteLevelNumber, &LevelFailedLevelNumber,
                             &LevelPausedLevelNumber})
        setText(*text, number);
}

void GameManagerMultiLevel::writeStartKeys() {
    PlayerState::set(keys::FirstTime, 0);
    ads(&AdsManager::HideMediumRectBanner);
    if (!PlayerState::has(keys::Cads)) PlayerState::set(keys::Cads, 0);
    CallOnce = true;
    if (!PlayerState::has(keys::Unlocklevels)) PlayerState::set(keys::Unlocklevels, 1);
}

// --- The level ---------------------------------------------------------------------------

int GameManagerMultiLevel::levelNumber() const {
    return MenuManager::multilevelselectionnumber;
}

void GameManagerMultiLevel::setLevel() {
    const int level = levelNumber();
    if (level == kLevels) hide(skipLevelBtn);
    placeCarAt(childAt(LevelPosition, level - 1));
    // The car was put on its start point: the chase camera starts behind it.
    if (auto* chase = entity().scene().engine().findComponent<vehicle::ChaseCamera>())
        chase->snapToTarget();
    if (engine::Entity* root = childAt(levels, level - 1)) root->setActive(true);
}

// --- The outcome -------------------------------------------------------------------------

void GameManagerMultiLevel::onLevelWon() {
    const int level = levelNumber();
    unlockAfterWin(keys::unlockMultilevels, level, kLevels);
    payLevelCoins(kLevelCoins);
    hidePanel(kPlayPanel);
    hidePanel(kHiddenOnWinPanel);
    iswin = false;
    CallOnce = false;
    logLevelEvent("Level_Win");
    ads(&AdsManager::HideBannerGameplay);
    panelDelayRoutine = startRoutine(panelDelay("complete"));
}

void GameManagerMultiLevel::onLevelFailed() {
    isfailed = false;
    CallOnce = false;
    logLevelEvent("Level_Failed");
    hidePanel(kPlayPanel);
    ads(&AdsManager::HideBannerGameplay);
    panelDelayRoutine = startRoutine(panelDelay("fail"));
}

void GameManagerMultiLevel::onUpdate() {
    stepFrame();
}

// The rectangle of the loading bar goes before the scene does.
void GameManagerMultiLevel::onLeaveBarFull() {
    hideRectangle();
}

// --- Buttons -----------------------------------------------------------------------------

bool GameManagerMultiLevel::runButton(std::string_view name) {
    using M = GameManagerMultiLevel;
    static const ActionTable<M> buttons{
        {"Paused", &M::onPaused}, {"Resume", &M::onResume}, {"Restart", &M::onRestart},
        {"Next", &M::onNext},     {"Home", &M::onHome},     {"Rewarded", &M::onRewarded},
        {"RateUs", &M::onRateUs},
    };
    return buttons.run(*this, name);
}

void GameManagerMultiLevel::onPaused() {
    engine::AudioListener::setPause(false);
    click();
    enterPause();
}

void GameManagerMultiLevel::onResume() {
    resumeLevel(false);
}

void GameManagerMultiLevel::onRestart() {
    engine::AudioListener::setPause(false);
    click();
    startLeaveBar("Restart");
    ads(&AdsManager::ShowInterstitialAdPriorityNewAds);
    hideRectangle();
}

// The menu small banner is hidden only when it could be showing: online and not ad-free.
void GameManagerMultiLevel::onNext() {
    engine::AudioListener::setPause(false);
    click();
    engine::Time::setTimeScale(1.f);
    showAdOnce = true;
    btnPressed = "Next";
    loadingTimerBool = true;
    show(loadingPanel);
    ads(&AdsManager::HideMediumRectBanner);
    if (!AdsManager::isAdsRemovedByReward && AdsManager::isNetConnected)
        ads(&AdsManager::HideBanner);
}

void GameManagerMultiLevel::onHome() {
    engine::AudioListener::setPause(false);
    click();
    PlayerState::set(keys::isloading, 1);
    startLeaveBar("Home");
}

void GameManagerMultiLevel::onRewarded() {
    PlayerState::set(keys::scriptName, "gameManagerMultiLevel");
    GameManager::removeMediumBanner = true;
    ads(&AdsManager::ShowRewardedAdPriority);
}

void GameManagerMultiLevel::onRateUs() {
    openLink(links.rateUs);
}

// --- Leaving -----------------------------------------------------------------------------

bool GameManagerMultiLevel::runEnding(std::string_view name) {
    using M = GameManagerMultiLevel;
    static const ActionTable<M> endings{
        {"Home", &M::leaveHome},
        {"Restart", &M::leaveRestart},
        {"Next", &M::leaveNext},
    };
    return endings.run(*this, name);
}

void GameManagerMultiLevel::leaveHome() {
    hideRectangle();
    entity().scene().engine().loadSceneInBackground(1);
}

void GameManagerMultiLevel::leaveRestart() {
    entity().scene().engine().loadSceneInBackground(kScene);
}

void GameManagerMultiLevel::leaveNext() {
    const int level = levelNumber();
    if (level >= kLevels) {
        entity().scene().engine().loadSceneInBackground("MainMenu");
        return;
    }
    MenuManager::multilevelselectionnumber = level + 1;
    entity().scene().engine().loadSceneInBackground(kScene);
}

// --- Reward hooks and buttons ------------------------------------------------------------

void GameManagerMultiLevel::SkipLevel() {
    ads(&AdsManager::HideBannerNew);
    AdsManager::rewardCounter = 1;
    ads(&AdsManager::ShowRewardedAdPriority);
}

void GameManagerMultiLevel::reviveme() {
    ads(&AdsManager::HideBannerNew);
    if (AdsManager* manager = adManager()) {
        manager->currentRewardAdType = RewardAdType::reviveme;
        manager->ShowRewardedAdPriority();
    }
}

void GameManagerMultiLevel::revived() {
    LevelManagerCore::revived();
    invokeLater("Hidebanner", 0.1f, [this] { Hidebanner(); });
}

void GameManagerMultiLevel::onAdFreePeriodStarted() {
    engine::Log::info("Ads Are Removed For 24 Hours");
}

void GameManagerMultiLevel::hideAdoptiveBannerAd() {
    hideadoptiveBanner();
}

void GameManagerMultiLevel::Hidebanner() {
    ads(&AdsManager::HideBannerNew);
}

void GameManagerMultiLevel::AD_Pellinor() {
    promote("Cross_Promo_Pellinor", links.pellinor);
}

}  // namespace game
