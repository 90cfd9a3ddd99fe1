#pragma once
// AdsManager: the one advertising controller. It lives from the splash scene to the end of
// the process and is reached through its static Instance. Code outside advertising only uses
// the operations, flags and reward hooks declared in this header; every operation may be
// called in any state (before the networks start, offline, during the ad-free period, with
// nothing loaded), returns at once, reports nothing and throws nothing.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "game/ads/AdTypes.h"
#include "sdk/mobileads/ad_size.h"

namespace sdk::mobileads {
class BannerView;
}

namespace game {

class AdsManager : public engine::Component {
  public:
    // --- Statics -----------------------------------------------------------------------
    static inline AdsManager* Instance = nullptr;
    /// 1 while a level-skip reward is pending; set by callers before a rewarded request.
    static inline int rewardCounter = 0;
    /// True while the ad-free period runs: banner, rectangle and interstitial loads and shows
    /// refuse while it is set.
    static inline bool isAdsRemovedByReward = false;
    /// True while the platform reports internet reachability; rewritten every frame.
    static inline bool isNetConnected = false;

    // --- Read or written by callers ---------------------------------------------------
    RewardAdType currentRewardAdType = RewardAdType::FixedCoins;
    bool isLoadingAdmobInterstitialNew = false;  // the New interstitial is held and ready
    bool isLoadingAdmobBanner = false;           // a menu small-banner request is outstanding
    std::shared_ptr<sdk::mobileads::BannerView> newbannerAd;  // the New small banner, or empty

    // --- Small banners -------------------------------------------------------------------
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowBannerNew();
    void HideBannerNew();
    void DestroyBannerNew();
    void ShowBannerGameplay();
    void HideBannerGameplay();
    void ChangeSmallBannerPositionGameplay(sdk::mobileads::AdPosition position);

    // --- Medium rectangles ---------------------------------------------------------------
    void ShowMediumRectBanner();
    void HideMediumRectBanner();
    void HideMediumRectBannerNew();
    void ShowMediumRectAdPriority();
    void hideMediumRectAdPriority();
    void ChangeMediumRectBannerPosition(sdk::mobileads::AdPosition position);

    // --- Interstitials -------------------------------------------------------------------
    bool isSplashAdLoaded();
    void ShowInterstitialAdSplash(InterstitialAdnetwork network);
    void ShowInterstitialAdPriorityNewAds();
    void ShowInterstitialAdPriority();
    void ShowInterstitialAdPriorityMainMenu();
    void ShowInterstitialAdMainMenu(InterstitialAdnetwork network);

    // --- Rewarded videos and the ad-free period ------------------------------------------
    void ShowRewardedAdPriority();
    void ShowRewardedVideoAd(RewardedAdnetwork network);
    void SaveDate();
    void DestroyAllAds();

    static void registerClass();

  protected:
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace game
