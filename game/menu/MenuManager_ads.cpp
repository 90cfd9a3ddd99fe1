// MenuManager: the main-menu interstitial counter and the small ad calls bound to buttons.

#include "game/ads/AdsManager.h"
#include "game/menu/MenuManager.h"
#include "game/services/FirebaseManager.h"

namespace game {

// With frequency F the (F+1)-th press shows the interstitial, then every (F+1)-th; the count
// is shared by every caller and lives as long as the process.
void MenuManager::ShowFrequencyAd() {
    if (!mainMenuAdsOn()) return;
    if (AdCount == remote()->MainMenuAdFrequency) {
        AdCount = 0;
        ads(&AdsManager::ShowInterstitialAdPriorityMainMenu);
    } else {
        AdCount += 1;
    }
}

void MenuManager::hideBanner() {
    ads(&AdsManager::hideMediumRectAdPriority);
}

void MenuManager::ShowInterstitialOnSettingGragebtn() {
    if (mainMenuAdsOn() && remote()->levelSelectionBtnads) ShowFrequencyAd();
}

void MenuManager::showOrvexInterstitialAds() {
    if (mainMenuAdsOn()) ShowFrequencyAd();
}

void MenuManager::ShowOrvex() {
    ads(&AdsManager::ShowRewardedAdPriority);
}

void MenuManager::showAdmobReward() {
    if (AdsManager* manager = AdsManager::Instance)
        manager->ShowRewardedVideoAd(RewardedAdnetwork::AdmobRewardedVideo);
}

void MenuManager::setNoThanksBtnActive() {
    show(noThanksBtn);
}

void MenuManager::hidead() {
    if (mainMenuAdsOn()) return;
    ads(&AdsManager::hideMediumRectAdPriority);
    ads(&AdsManager::HideMediumRectBannerNew);
}

}  // namespace game
