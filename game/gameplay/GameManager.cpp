// GameManager: the two start phases, the outcomes of the frame loop, setLevel, the button
// table and the endings of the leave-level bar.

#include "game/gameplay/GameManager.h"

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
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_settings.h"

namespace game {

using sdk::mobileads::AdPosition;

// --- Scene start, first phase ----------------------------------------------------------

// Runs when the manager's object is created, before any other start step of the scene.
void GameManager::onCreate() {
    // Comes first because setLevel later uses this number minus one as a child index: within 1..60
    // the index stays in 0..59.
    clampedLevel(MenuManager::levelselectionnumber, kLevels);
    // The car is made in this phase so that it already exists when setLevel puts it on the start
    // point in onStart.
    createChosenCar();
    _instance = this;
    rewardHooks_.attach(RewardHookOwner::GameManager, *this);
    applyLevelSound();
    setControllers();
    currentMusicIndex = MenuManager::currentMusicIndex;
}

void GameManager::onDestroy() {
    rewardHooks_.detach();
    // Clears the pointer only while it is still this object's, so a manager that has registered
    // itself since then keeps its place.
    if (_instance == this) _instance = nullptr;
}

// --- Scene start, second phase ---------------------------------------------------------

void GameManager::onStart() {
    ads(&AdsManager::HideBanner);
    loadingTimer = 0.f;
    loadingTimerBool = false;
    startMusic();
    applyHandLayout();
    PlayerState::set(keys::MusicMainMenu, 1);
    setText(modeText, PlayerState::get(keys::thisModeSelected));
    hideStartObjects();
    writeStartKeys();
    setLevel();
    setControllers();
    setSteeringSize();
    showGameplayBanner();
    hide(SkipButton);
    logLevelStart();
}

void GameManager::startMusic() {
    const float stored = PlayerState::get(keys::musicVol);
    // Replaces the index that onCreate took from the menu, so the stored track is the one that
    // plays.
    currentMusicIndex = PlayerState::get(keys::CurrentMusicIndex);
    // With the default Volume of 0.5, a stored 0.8 plays at 0.5, while a stored 0.6 is at or below
    // the limit and plays at 0.6.
    if (auto* music = mainAudio.get()) music->volume = stored > 0.66f ? Volume : stored;
    playTrack(currentMusicIndex);
    muteWhenStored();
}

void GameManager::hideStartObjects() {
    hideAll(ModernModeNameText);
    hideAll(CityModeNameText);
    hide(LevelCompleteCamera);
    hide(LevelCompletestars);
}

void GameManager::writeStartKeys() {
    PlayerState::set(keys::FirstTime, 0);
    ads(&AdsManager::HideMediumRectBanner);
    hideAll(completeTexts);
    // Written only when the key is absent, so a value from an earlier session survives;
    // Unlocklevels below follows the same rule.
    if (!PlayerState::has(keys::Cads)) PlayerState::set(keys::Cads, 0);
    CallOnce = true;
    if (!PlayerState::has(keys::Unlocklevels)) PlayerState::set(keys::Unlocklevels, 1);
}

void GameManager::showGameplayBanner() {
    if (!remoteFlag(&FirebaseManager::gamePlaySmallBanner)) return;
    if (AdsManager* manager = adManager()) {
        manager->ChangeSmallBannerPositionGameplay(AdPosition::TopRight);
        manager->ShowBannerGameplay();
    }
}

void GameManager::logLevelStart() {
    logLevelEvent("Level_Start");
    // The index goes into the event name itself: car index 3 logs "Car_3_Used_In_Level".
    logEvent("Car_" + std::to_string(chosenCarIndex()) + "_Used_In_Level");
}

// --- The level ---------------------------------------------------------------------------

int GameManager::levelNumber() const {
    return MenuManager::levelselectionnumber;
}

const GameMode* GameManager::playedMode() {
    const GameMode* mode = storedGameMode();
    // Null covers both no stored mode and a mode that belongs to another scene. Callers must test
    // for it; they then skip captions, car placement, unlocking or scene loading.
    return mode && (mode->name == "Modern" || mode->name == "City") ? mode : nullptr;
}

const std::vector<engine::Ref<engine::Entity>>* GameManager::modeCaptions() const {
    const GameMode* mode = playedMode();
    if (!mode) return nullptr;
    // Needs no test for "City", because playedMode returns nothing but these two modes.
    return mode->name == "Modern" ? &ModernModeNameText : &CityModeNameText;
}

void GameManager::showCaption(std::size_t i) {
    if (const auto* captions = modeCaptions()) showAt(*captions, i);
}

void GameManager::setLevel() {
    const int level = levelNumber();
    // The last level has no following level to skip to.
    if (level == kLevels) hide(skipLevelBtn);
    const GameMode* mode = playedMode();
    if (!mode) return;
    const bool modern = mode->name == "Modern";
    placeCarAt(childAt(modern ? modernLevelPosition : cityLevelPosition, level - 1));
    // The car was put on its start point: the chase camera starts behind it, not where the
    // template stood.
    if (auto* chase = entity().scene().engine().findComponent<vehicle::ChaseCamera>())
        chase->snapToTarget();
    // Switches on the chosen root and leaves its siblings alone, so the other levels have to be
    // inactive in the scene already.
    if (engine::Entity* root = childAt(modern ? modernlevels : citylevels, level - 1))
        root->setActive(true);
}

// --- The outcome -------------------------------------------------------------------------

void GameManager::onLevelWon() {
    const int level = levelNumber();
    // The stored number advances by exactly three: with 4 stored, winning level 7 stores 7, while
    // winning level 6 or 8 changes nothing.
    if (PlayerState::get(keys::CurrentLevelNumber) + 3 == level)
        PlayerState::set(keys::CurrentLevelNumber, level);
    panelDelayRoutine = startRoutine(panelDelay("complete"));
    if (const GameMode* mode = playedMode()) {
        showCaption(0);
        unlockAfterWin(*mode->unlockKey, level, mode->levelCount);
    }
    payLevelCoins(kLevelCoins);
    hidePanel(kPlayPanel);
    hidePanel(kHiddenOnWinPanel);
    // Dropping the win flag together with CallOnce ends this outcome, so that later frames do not
    // pay the coins again.
    iswin = false;
    CallOnce = false;
    logLevelEvent("Level_Win");
}

void GameManager::onLevelFailed() {
    panelDelayRoutine = startRoutine(panelDelay("fail"));
    showCaption(1);
    hidePanel(kPlayPanel);
    isfailed = false;
    CallOnce = false;
    logLevelEvent("Level_Failed");
    ads(&AdsManager::HideBannerGameplay);
}

void GameManager::onUpdate() {
    stepFrame();
}

// --- Buttons -----------------------------------------------------------------------------

bool GameManager::runButton(std::string_view name) {
    // Built on the first call and kept for the whole run. It holds member pointers and no object,
    // so it also serves the manager of a later scene; the object is passed in at each run.
    static const ActionTable<GameManager> buttons{
        {"Paused", &GameManager::onPaused},   {"Resume", &GameManager::onResume},
        {"Restart", &GameManager::onRestart}, {"Next", &GameManager::onNext},
        {"Home", &GameManager::onHome},       {"Rewarded", &GameManager::onRewarded},
        {"RateUs", &GameManager::onRateUs},
    };
    return buttons.run(*this, name);
}

void GameManager::onPaused() {
    ads(&AdsManager::HideBannerGameplay);
    click();
    showCaption(2);
    enterPause();
}

void GameManager::onResume() {
    resumeLevel(true);
}

void GameManager::onRestart() {
    // The pause may have left the listener paused, so it is released before click() plays its
    // sound.
    engine::AudioListener::setPause(false);
    click();
    // Nothing is loaded yet. The name given here comes back to runEnding when the bar is full, so
    // it has to match a key of the endings table: "Restart" leads to leaveRestart.
    startLeaveBar("Restart");
    hideRectangle();
    ads(&AdsManager::HideBannerNew);
    ads(&AdsManager::ShowInterstitialAdPriorityNewAds);
}

void GameManager::onNext() {
    engine::AudioListener::setPause(false);
    click();
    startLeaveBar("Next");
    ads(&AdsManager::HideBannerNew);
}

void GameManager::onHome() {
    engine::AudioListener::setPause(false);
    click();
    PlayerState::set(keys::isloading, 1);
    startLeaveBar("Home");
    ads(&AdsManager::HideBannerNew);
}

void GameManager::onRewarded() {
    // The script name and the flag are both set before the ad is requested, so they are in place
    // whenever the reward arrives.
    PlayerState::set(keys::scriptName, "gameManager");
    removeMediumBanner = true;
    ads(&AdsManager::ShowRewardedAdPriority);
}

void GameManager::onRateUs() {
    openLink(links.rateUs);
}

// --- Leaving -----------------------------------------------------------------------------

bool GameManager::runEnding(std::string_view name) {
    static const ActionTable<GameManager> endings{
        {"Home", &GameManager::leaveHome},
        {"Restart", &GameManager::leaveRestart},
        {"Next", &GameManager::leaveNext},
    };
    return endings.run(*this, name);
}

void GameManager::leaveHome() {
    PlayerState::set(keys::isloading, 1);
    // The time scale is global and would carry over into the next scene, which would then start at
    // the slowed pace of the pause.
    engine::Time::setTimeScale(1.f);
    hideRectangle();
    engine::Log::info("hiding the adaptive banner");
    ads(&AdsManager::HideBannerNew);
    entity().scene().engine().loadSceneInBackground(1);
}

void GameManager::leaveRestart() {
    engine::Time::setTimeScale(1.f);
    loadPlayedModeScene();
}

void GameManager::leaveNext() {
    engine::Time::setTimeScale(1.f);
    if (const GameMode* mode = playedMode()) {
        const int level = levelNumber();
        // With a levelCount of 60, winning level 59 stores 60 and loads the mode's scene again,
        // while level 60 goes to the main menu.
        if (level >= mode->levelCount) {
            entity().scene().engine().loadSceneInBackground("MainMenu");
        } else {
            // This static outlives the scene; the next manager reads it in onCreate, which is how
            // the new scene learns its level. It must therefore be written before the load is
            // started.
            MenuManager::levelselectionnumber = level + 1;
            loadPlayedModeScene();
        }
    }
    engine::Log::info("hiding the adaptive banner");
    ads(&AdsManager::HideBannerNew);
}

void GameManager::loadPlayedModeScene() {
    // The scene name comes from the mode's own entry, so Restart and Next share this path for both
    // modes. Without a played mode no load starts.
    if (const GameMode* mode = playedMode())
        entity().scene().engine().loadSceneInBackground(mode->sceneName);
}

// --- Reward hooks and buttons ------------------------------------------------------------

void GameManager::SkipLevel() {
    AdsManager::rewardCounter = 1;
    ads(&AdsManager::HideBannerNew);
}

void GameManager::reviveme() {
    if (AdsManager* manager = adManager()) {
        // The type is set before the request so that the ad is already marked as a revive when it
        // is shown. Without an ads manager both steps are skipped.
        manager->currentRewardAdType = RewardAdType::reviveme;
        manager->ShowRewardedAdPriority();
    }
}

void GameManager::onAdFreePeriodStarted() {
    // Goes further than the button handlers, which only hide banners: here the ads are destroyed.
    ads(&AdsManager::DestroyAllAds);
}

}  // namespace game
