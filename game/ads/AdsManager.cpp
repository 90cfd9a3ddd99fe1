#include "game/ads/AdsManager.h"

#include "engine/core/class_registry.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/strings.h"

namespace game {

// The placements arrive with their own pieces of this class; until then each operation is
// a safe no-op and each query answers false.

void AdsManager::onCreate() {
    if (Instance && Instance != this) {
        // A second manager (the splash scene loaded again) removes itself and does nothing.
        entity().scene().engine().destroy(entity());
        return;
    }
    Instance = this;
    entity().scene().engine().keepAcrossLoads(entity());
}

void AdsManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void AdsManager::ShowBanner() {}
void AdsManager::HideBanner() {}
void AdsManager::DestroyBanner() {}
void AdsManager::ShowBannerNew() {}
void AdsManager::HideBannerNew() {}
void AdsManager::DestroyBannerNew() {}
void AdsManager::ShowBannerGameplay() {}
void AdsManager::HideBannerGameplay() {}
void AdsManager::ChangeSmallBannerPositionGameplay(sdk::mobileads::AdPosition) {}
void AdsManager::ShowMediumRectBanner() {}
void AdsManager::HideMediumRectBanner() {}
void AdsManager::HideMediumRectBannerNew() {}
void AdsManager::ShowMediumRectAdPriority() {}
void AdsManager::hideMediumRectAdPriority() {}
void AdsManager::ChangeMediumRectBannerPosition(sdk::mobileads::AdPosition) {}
bool AdsManager::isSplashAdLoaded() {
    return false;
}
void AdsManager::ShowInterstitialAdSplash(InterstitialAdnetwork) {}
void AdsManager::ShowInterstitialAdPriorityNewAds() {}
void AdsManager::ShowInterstitialAdPriority() {}
void AdsManager::ShowInterstitialAdPriorityMainMenu() {}
void AdsManager::ShowInterstitialAdMainMenu(InterstitialAdnetwork) {}
void AdsManager::ShowRewardedAdPriority() {}
void AdsManager::ShowRewardedVideoAd(RewardedAdnetwork) {}
void AdsManager::SaveDate() {}
void AdsManager::DestroyAllAds() {}

void AdsManager::registerClass() {
    engine::registerClass<AdsManager>("AdsManager")
        .instance([] { return Instance; })
        .staticField("rewardCounter", &rewardCounter)
        .staticField("isAdsRemovedByReward", &isAdsRemovedByReward)
        .staticField("isNetConnected", &isNetConnected)
        .field("currentRewardAdType", &AdsManager::currentRewardAdType)
        .enumNames("currentRewardAdType", {{"FixedCoins", 0},
                                           {"DoubleCoins", 1},
                                           {"SkipLevel", 2},
                                           {"removeAdsForOneDay", 3},
                                           {"unlockCar", 4},
                                           {"reviveme", 5}})
        .field("isLoadingAdmobInterstitialNew", &AdsManager::isLoadingAdmobInterstitialNew)
        .field("isLoadingAdmobBanner", &AdsManager::isLoadingAdmobBanner)
        .op("ShowBanner", &AdsManager::ShowBanner)
        .op("HideBanner", &AdsManager::HideBanner)
        .op("DestroyBanner", &AdsManager::DestroyBanner)
        .op("ShowBannerNew", &AdsManager::ShowBannerNew)
        .op("HideBannerNew", &AdsManager::HideBannerNew)
        .op("DestroyBannerNew", &AdsManager::DestroyBannerNew)
        .op("ShowBannerGameplay", &AdsManager::ShowBannerGameplay)
        .op("HideBannerGameplay", &AdsManager::HideBannerGameplay)
        .op("ShowMediumRectBanner", &AdsManager::ShowMediumRectBanner)
        .op("HideMediumRectBanner", &AdsManager::HideMediumRectBanner)
        .op("HideMediumRectBannerNew", &AdsManager::HideMediumRectBannerNew)
        .op("ShowMediumRectAdPriority", &AdsManager::ShowMediumRectAdPriority)
        .op("hideMediumRectAdPriority", &AdsManager::hideMediumRectAdPriority)
        .op("ShowInterstitialAdPriorityNewAds", &AdsManager::ShowInterstitialAdPriorityNewAds)
        .op("ShowInterstitialAdPriority", &AdsManager::ShowInterstitialAdPriority)
        .op("ShowInterstitialAdPriorityMainMenu", &AdsManager::ShowInterstitialAdPriorityMainMenu)
        .op("ShowRewardedAdPriority", &AdsManager::ShowRewardedAdPriority)
        .op("SaveDate", &AdsManager::SaveDate)
        .op("DestroyAllAds", &AdsManager::DestroyAllAds)
        .op("ShowInterstitialAdSplash", true,
            [](AdsManager& m, const std::string& a) {
                auto n = engine::parseInt(a);
                if (!n || *n < 0 || *n > 3) return false;
                m.ShowInterstitialAdSplash(static_cast<InterstitialAdnetwork>(*n));
                return true;
            })
        .op("ShowRewardedVideoAd", true, [](AdsManager& m, const std::string& a) {
            auto n = engine::parseInt(a);
            if (!n || *n < 0 || *n > 4) return false;
            m.ShowRewardedVideoAd(static_cast<RewardedAdnetwork>(*n));
            return true;
        });
}

}  // namespace game
