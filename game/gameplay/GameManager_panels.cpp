// GameManager: the completion, failure and pause routines, the dance celebration and its
// skip. Every wait is a real-time wait: the pause routine runs while game time almost stops.

#include "engine/audio/audio_listener.h"
#include "engine/core/random.h"
#include "game/ads/AdsManager.h"
#include "game/gameplay/GameManager.h"
#include "game/services/FirebaseManager.h"
#include "game/shell/PlayerState.h"

namespace game {
namespace {

constexpr double kStep = 1.0;             // the usual wait between two steps
constexpr double kDanceBeforeSkip = 5.0;  // the dance plays this long before its skip shows
constexpr double kDanceAfterSkip = 15.0;  // then this long before the panel opens

engine::detail::WaitAwaiter realSeconds(double s) {
    return engine::Wait::realSeconds(s);
}

}  // namespace

// --- Completion --------------------------------------------------------------------------

engine::Routine GameManager::completeRoutine() {
    co_await realSeconds(kStep);
    ads(&AdsManager::HideBannerGameplay);
    if (AdsManager::isNetConnected) show(AdLoadingPanel);
    co_await realSeconds(kStep);
    AdsManager* manager = adManager();
    if (manager && manager->isLoadingAdmobInterstitialNew &&
        remoteFlag(&FirebaseManager::isinterstitiallevelcomp_failed_Ad))
        manager->ShowInterstitialAdPriorityNewAds();
    hide(AdLoadingPanel);
    if (auto* music = mainAudio.get()) music->stop();
    showNewBannerWithFrame();
    if (remoteFlag(&FirebaseManager::danceobj)) co_await danceCelebration();
    openCompletePanel();
    co_await realSeconds(kStep);
    co_await realSeconds(kStep);
    showAll(CompBtns);
}

engine::Routine GameManager::danceCelebration() {
    const int dance = engine::Random::range(0, 3);
    show(DanceObj);
    setDance(("Dance" + std::to_string(dance)).c_str());
    co_await realSeconds(kDanceBeforeSkip);
    show(SkipButton);
    co_await realSeconds(kDanceAfterSkip);
    hide(DanceObj);
    hide(SkipButton);
}

void GameManager::setDance(const char* flag) {
    for (const auto* girl : {&girl1, &girl2, &girl3})
        if (auto* animator = girl->get()) animator->setBool(flag, true);
}

void GameManager::playMusicFromStart() {
    if (auto* music = mainAudio.get()) music->play();
}

// The level-complete panel with its camera and stars; the rectangle at the top left unless
// the ad-control panel is showing.
void GameManager::openCompletePanel() {
    if (!isShown(adsControlPanel)) {
        rectangleTopLeft();
        showRectangle();
    }
    playMusicFromStart();
    openEndPanel(kCompletePanel);
    showCompleteLook();
}

// --- The dance's skip ------------------------------------------------------------------------

void GameManager::StopCouroutineComplete() {
    const int level = levelNumber();
    if (level >= 4 && level % 2 == 0 && !AdsManager::isAdsRemovedByReward) offerAdControlPanel();
    if (panelDelayRoutine) stopRoutine(panelDelayRoutine);
    panelDelayRoutine = 0;
    hide(DanceObj);
    hide(SkipButton);
    playMusicFromStart();
    openEndPanel(kCompletePanel);
    showCompleteLook();
    if (!isShown(adsControlPanel)) {
        rectangleTopLeft();
        showRectangle();
    }
    showAll(CompBtns);
}

// --- Failure -----------------------------------------------------------------------------

engine::Routine GameManager::failRoutine() {
    if (remoteFlag(&FirebaseManager::isinterstitiallevelcomp_failed_Ad))
        ads(&AdsManager::ShowInterstitialAdPriorityNewAds);
    openEndPanel(kFailedPanel);
    hide(LevelFailedPopUp);
    co_await realSeconds(kStep);
    ads(&AdsManager::HideBannerGameplay);
    showNewBannerWithFrame();
    showRectangle();
    co_await realSeconds(kStep);
    showAll(failBtns);
}

// --- Pause -------------------------------------------------------------------------------

engine::Routine GameManager::pauseRoutine() {
    co_await realSeconds(kStep);
    ads(&AdsManager::HideBanner);
    if (remoteFlag(&FirebaseManager::gameplaypausebtnAd))
        ads(&AdsManager::ShowInterstitialAdPriorityNewAds);
    showRectangle();
    rectangleTopLeft();
    showNewBannerWithFrame();
    showPanel(kPausePanel);
    co_await realSeconds(kStep);
    co_await realSeconds(kStep);
    showAll(pauseBtns);
    engine::AudioListener::setPause(true);
}

}  // namespace game
