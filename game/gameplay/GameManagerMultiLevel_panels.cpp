// GameManagerMultiLevel: the completion, failure and pause routines. Every wait is 1 s of
// real time: the pause routine runs while game time almost stops. There is no dance: the
// music keeps playing, and the complete panel offers the ad-control panel itself.

#include "engine/audio/audio_listener.h"
#include "game/ads/AdsManager.h"
#include "game/gameplay/GameManagerMultiLevel.h"
#include "game/services/FirebaseManager.h"

namespace game {
namespace {

engine::detail::WaitAwaiter aSecond() {
    return engine::Wait::realSeconds(1.0);
}

}  // namespace

// The panel opens 2 s after the win is seen, its buttons 2 s later.
engine::Routine GameManagerMultiLevel::completeRoutine() {
    co_await aSecond();
    ads(&AdsManager::HideBannerGameplay);
    if (AdsManager::isNetConnected) show(AdLoadingPanel);
    co_await aSecond();
    AdsManager* manager = adManager();
    if (manager && manager->isLoadingAdmobInterstitialNew &&
        remoteFlag(&FirebaseManager::isinterstitiallevelcomp_failed_Ad))
        manager->ShowInterstitialAdPriorityNewAds();
    hide(AdLoadingPanel);
    openEndPanel(kCompletePanel);
    showCompleteLook();
    co_await aSecond();
    showNewBannerWithFrame();
    if (!isShown(adsControlPanel)) showRectangle();
    co_await aSecond();
    showAll(CompBtns);
    const int level = levelNumber();
    if (level >= 4 && level % 2 == 0 && !AdsManager::isAdsRemovedByReward) offerAdControlPanel();
}

engine::Routine GameManagerMultiLevel::failRoutine() {
    ads(&AdsManager::HideBannerGameplay);
    if (remoteFlag(&FirebaseManager::isinterstitiallevelcomp_failed_Ad))
        ads(&AdsManager::ShowInterstitialAdPriorityNewAds);
    showNewBannerWithFrame();
    openEndPanel(kFailedPanel);
    hide(LevelFailedPopUpscr);
    co_await aSecond();
    showRectangle();
    co_await aSecond();
    showAll(failBtns);
}

engine::Routine GameManagerMultiLevel::pauseRoutine() {
    co_await aSecond();
    ads(&AdsManager::HideBannerGameplay);
    showPanel(kPausePanel);
    co_await aSecond();
    showNewBannerWithFrame();
    if (!AdsManager::isAdsRemovedByReward) {
        showRectangle();
        if (remoteFlag(&FirebaseManager::gameplaypausebtnAd))
            ads(&AdsManager::ShowInterstitialAdPriorityNewAds);
    }
    co_await aSecond();
    showAll(pauseBtns);
    engine::AudioListener::setPause(true);
}

}  // namespace game
