#pragma once
// AdsManager: the one advertising controller. It lives from the splash scene to the end of
// the process and is reached through its static Instance. Code outside advertising only uses
// the operations, flags and reward hooks marked as the call surface below; every operation
// may be called in any state (before the networks start, offline, during the ad-free period,
// with nothing loaded), returns at once, reports nothing and throws nothing.
//
// One class in several files, by placement:
//   AdsManager.cpp                 creation, start-up, the frame loop, panels, routines
//   AdsManager_banners.cpp         the three small banners, the rectangles, the Facebook one
//   AdsManager_interstitials.cpp   the four AdMob placements, the chains, the Facebook one
//   AdsManager_orvex.cpp           the video network: start, loaders, listener, readiness
//   AdsManager_rewarded.cpp        rewarded videos, the reward dispatch
//   AdsManager_appopen.cpp         the app-open ad and the foreground
//   AdsManager_adfree.cpp          the ad-free period's dates
//   AdsManager_console.cpp         the console's view of the class
//
// Threading: every network client calls back on its own worker. Those callbacks touch
// nothing of the manager: they hand the work to the main thread through the engine's queue,
// carried by a shared link whose alive flag the manager clears when it goes. All manager
// code, handlers included, runs on the main thread.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/main_thread_link.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/platform/app_state.h"
#include "game/ads/AdTypes.h"
#include "game/ads/RewardHooks.h"
#include "sdk/mobileads/ad_error.h"
#include "sdk/mobileads/ad_size.h"
#include "sdk/videoads/video_errors.h"

namespace engine {
class Entity;
}
namespace sdk::mobileads {
class BannerView;
class InterstitialAd;
class RewardedAd;
class AppOpenAd;
}  // namespace sdk::mobileads
namespace sdk::audience {
class AdView;
class InterstitialAd;
class RewardedVideoAd;
}  // namespace sdk::audience

namespace game {

class FirebaseManager;

/// The size each small-banner set uses; one enumeration per set, with the same values.
enum class BannerType : std::int32_t { AdaptiveBanner = 0, SmartBanner = 1, NormalBanner = 2 };
enum class BannerTypeNew : std::int32_t { AdaptiveBanner = 0, SmartBanner = 1, NormalBanner = 2 };
enum class BannerTypeGameplay : std::int32_t {
    AdaptiveBanner = 0,
    SmartBanner = 1,
    NormalBanner = 2
};

class AdsManager : public engine::Component {
  public:
    AdsManager();
    ~AdsManager() override;

    // --- Statics -----------------------------------------------------------------------
    static inline AdsManager* Instance = nullptr;
    /// 1 while a level-skip reward is pending; set by callers before a rewarded request.
    static inline int rewardCounter = 0;
    /// True while the ad-free period runs: banner, rectangle and interstitial loads and shows
    /// refuse while it is set.
    static inline bool isAdsRemovedByReward = false;
    /// True while the platform reports internet reachability; rewritten every frame.
    static inline bool isNetConnected = false;
    /// Developer switch: the next manager to start takes the public test ids as if its
    /// testMode were set (the console sets it before the splash scene exists).
    static inline bool testModeAtStart = false;

    // --- Scene content: unit ids and switches (read, never assigned, by the manager) ------
    std::string admobAdaptiveBannerId, admobSmartBannerId, admobNormalBannerId;
    std::string admobAdaptiveBannerIdNew, admobSmartBannerIdNew, admobNormalBannerIdNew;
    std::string admobAdaptiveBannerIdGameplay, admobSmartBannerIdGameplay,
        admobNormalBannerIdGameplay;
    BannerType selectedBannerType = BannerType::AdaptiveBanner;
    BannerTypeNew selectedBannerTypeNew = BannerTypeNew::AdaptiveBanner;
    BannerTypeGameplay selectedBannerTypeGameplay = BannerTypeGameplay::AdaptiveBanner;
    sdk::mobileads::AdPosition selectedBannerPositionnew = sdk::mobileads::AdPosition::Bottom;
    bool useMediumRectBanner = false;
    std::string admobMediumRectBannerId, admobMediumRectBannerIdNew;
    bool useNativeAd = false;
    std::string admobAppOpenId;
    std::string admobInterstitialId, admobInterstitialIdNew, admobInterstitialIdSplash,
        admobInterstitialIdMainMenu;
    std::string admobRewardedVideoId;
    std::string fbBannerId, fbInterstitialId, fbRewardedVideoId;
    std::string OrvexAdId;
    std::string orvexInterstitialId = "Android_Interstitial";
    std::string orvexRewardedId = "Rewarded";
    int timeToLoadAds = 3;
    bool testMode = false;
    bool useAppOpenAd = false;
    engine::Ref<engine::Entity> coinsEarnedPanel, coinsDoublePanel, noInternetPanel, noAdsAvailable;

    // --- Ad objects (empty when absent) ----------------------------------------------------
    std::shared_ptr<sdk::mobileads::BannerView> bannerAd, newbannerAd, GameplaybannerAd;
    std::shared_ptr<sdk::mobileads::BannerView> mediumBannerAd, newmediumBannerAd;
    std::unique_ptr<sdk::audience::AdView> fbBannerAd;
    std::shared_ptr<sdk::mobileads::AppOpenAd> appOpenAd;
    std::shared_ptr<sdk::mobileads::InterstitialAd> admobInterstitialAd, admobInterstitialAdNew,
        admobInterstitialAdSplash, admobInterstitialAdMainMenu;
    std::shared_ptr<sdk::mobileads::RewardedAd> rewardVideoAd;
    std::unique_ptr<sdk::audience::InterstitialAd> fbInterstitialAd;
    std::unique_ptr<sdk::audience::RewardedVideoAd> fbRewardedVideoAd;

    // --- Bookkeeping flags -------------------------------------------------------------------
    bool isBannerLoaded = false;
    bool isLoadingAdmobBanner = false;  // a menu small-banner request is outstanding
    bool isBannerLoadedNew = false, isLoadingAdmobBannerNew = false;
    bool isBannerLoadedGameplay = false, isLoadingAdmobBannerGameplay = false;
    bool isMediumBannerLoaded = false, isAdmobRectBannerLoading = false;
    bool isMediumBannerLoadedNew = false, isAdmobRectBannerLoadingNew = false;
    bool isFbBannerLoaded = false, isFbBannerLoading = false;
    // The AdMob interstitial "loading" flags are true while the placement holds a loaded ad.
    bool isLoadingAdmobInterstitial = false;
    bool isLoadingAdmobInterstitialNew = false;  // the New interstitial is held and ready
    bool isLoadingAdmobInterstitialSplash = false, isLoadingAdmobInterstitialMainMenu = false;
    bool isFbInterstitialLoaded = false, isLoadingFacebookInterstitial = false,
         isFbInterstititalClosed = false;
    bool isLoadingAdmobRewarded = false;
    bool isFbRewardedLoaded = false, isFbRewardedLoading = false, isFbRewardedClosed = false;
    bool isShowingAppOpenAd = false;
    bool once = true;
    bool isOrvexInterstitialReady = false, isOrvexInterstitialLoading = false;
    bool isOrvexRewardedReady = false, isOrvexRewardedLoading = false;
    bool isAdsInitialized = false;  // the AdMob client reported its initialisation complete
    bool oncecall = false;          // an offline frame was seen: reload at the next online one

    RewardAdType currentRewardAdType = RewardAdType::FixedCoins;

    // === Core ==================================================================================
    /// Waits for the remote flags, initialises AdMob, then runs the first loads.
    engine::Routine InitializeAdmobAds();
    /// For a gameplay scene: initialises AdMob again and loads the New small banner.
    engine::Routine InitilizeAdGameplay();
    /// Initialises the Facebook client and schedules its loaders. Nothing in the game starts it.
    engine::Routine InitializeFacebookAds();
    /// Waits for the remote flags, initialises the video network and schedules its loaders.
    engine::Routine LoadOrvexAds();
    /// Closes the panel named "double", "earn", "noInternet" or "noAds"; any other name: nothing.
    void closeBtn(std::string BtnName);
    /// Opens the no-internet panel when offline.
    void noInternetConnection();
    /// Hides every banner and rectangle (nothing is destroyed).
    void DestroyAllAds();

    // === Orvex video network ==================================================================
    void InitializeOrvexAds();
    void LoadOrvexInterstitialAd();
    void LoadOrvexRewardedVideoAd();
    bool IsOrvexInterstitialLoaded();
    bool IsOrvexRewardedVideoLoaded();
    // The network's listener callbacks (run on the main thread).
    void OnInitializationComplete();
    void OnInitializationFailed(sdk::videoads::InitializationError error,
                                const std::string& message);
    void OnAdLoaded(const std::string& placementId);
    void OnAdFailedToLoad(const std::string& placementId, sdk::videoads::LoadError error,
                          const std::string& message);
    void OnShowFailure(const std::string& placementId, sdk::videoads::ShowError error,
                       const std::string& message);
    void OnShowStart(const std::string& placementId);
    void OnShowClick(const std::string& placementId);
    void OnShowComplete(const std::string& placementId, sdk::videoads::ShowCompletionState state);

    // === Small banners ========================================================================
    void InitialzeAdmobBannerAd();
    void InitialzeAdmobBannerAdNew();
    void InitialzeAdmobBannerAdGameplay();
    void LoadBannerAd();
    void LoadBannerAdNew();
    void LoadBannerAdGameplay();
    void HandleOnBannerAdLoaded();
    void HandleOnBannerAdLoadedNew();
    void HandleOnBannerAdLoadedGameplay();
    void HandleOnBannerAdFailedToLoad(const sdk::mobileads::LoadAdError& error);
    void HandleOnBannerAdFailedToLoadNew(const sdk::mobileads::LoadAdError& error);
    void HandleOnBannerAdFailedToLoadGameplay(const sdk::mobileads::LoadAdError& error);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowBannerNew();
    void HideBannerNew();
    void DestroyBannerNew();
    void ShowBannerGameplay();
    void HideBannerGameplay();
    void DestroyBannerGameplay();
    void ChangeSmallBannerPosition(sdk::mobileads::AdPosition bannerPosition);
    void ChangeSmallBannerPositionNew(sdk::mobileads::AdPosition bannerPosition);
    void ChangeSmallBannerPositionGameplay(sdk::mobileads::AdPosition bannerPosition);

    // === Medium rectangles ====================================================================
    void InitialzeAdmobMediumRectBannerAd();
    void InitialzeAdmobMediumRectBannerAdNew();
    void LoadAdmobMediumRectBannerAd();
    void LoadAdmobMediumRectBannerAdNew();
    void HandleOnMediumRectBannerAdLoaded();
    void HandleOnMediumRectBannerAdLoadedNew();
    void HandleOnMediumRectBannerAdFailedToLoad(const sdk::mobileads::LoadAdError& error);
    void HandleOnMediumRectBannerAdFailedToLoadNew(const sdk::mobileads::LoadAdError& error);
    void ShowMediumRectBanner();
    void ShowMediumRectBannerNew();
    void HideMediumRectBanner();
    void HideMediumRectBannerNew();
    void ChangeMediumRectBannerPosition(sdk::mobileads::AdPosition bannerPosition);
    void ChangeMediumRectBannerPositionNew(sdk::mobileads::AdPosition bannerPosition);
    /// Destroys both AdMob rectangles (those that loaded).
    void DestroyMediumRectBanner();
    /// Shows (hides) the rectangle of the network that the remote priority prefers.
    void ShowMediumRectAdPriority();
    void hideMediumRectAdPriority();

    // === Facebook rectangle ===================================================================
    void InitializeAndLoadFacebookBannerAd();
    void FacebookBannerAdLoaded();
    void FacebookBannerAdFailedToLoad(const std::string& error);
    void ShowFacebookBanner();
    void HideFacebookBanner();

    // === Interstitials ========================================================================
    void InitializeAdmobInterstitialAd();
    void InitializeAdmobInterstitialAdNew();
    void InitializeAdmobInterstitialAdSplash();
    void InitializeAdmobInterstitialAdMainMenu();
    void LoadAndRequestInterstitial();
    void LoadAndRequestInterstitialNew();
    void LoadAndRequestInterstitialSplash();
    void LoadAndRequestInterstitialMainMenu();
    void LoadInterstitialAd();
    void LoadInterstitialAdNew();
    void LoadInterstitialAdSplash();
    void LoadInterstitialAdMainMenu();
    void RegisterEventHandlers(const std::shared_ptr<sdk::mobileads::InterstitialAd>& ad);
    void RegisterEventHandlersNew(const std::shared_ptr<sdk::mobileads::InterstitialAd>& ad);
    void RegisterEventHandlersSplash(const std::shared_ptr<sdk::mobileads::InterstitialAd>& ad);
    void RegisterEventHandlersMainMenu(const std::shared_ptr<sdk::mobileads::InterstitialAd>& ad);
    void ShowInterstitialAd(InterstitialAdnetwork adNetwork);
    void ShowInterstitialAdNew(InterstitialAdnetwork adNetwork);
    void ShowInterstitialAdSplash(InterstitialAdnetwork adNetwork);
    void ShowInterstitialAdMainMenu(InterstitialAdnetwork adNetwork);
    void ShowInterstitialAdPriority();
    void ShowInterstitialAdPriorityNewAds();
    void ShowInterstitialAdPriorityMainMenu();
    bool isSplashAdLoaded();
    bool isMainMenuAdLoaded();

    // === Facebook interstitial ================================================================
    bool IsFacebookInterstitialLoaded();
    void InitializeAndLoadFacebookInterstitialAd();
    void FacebookInterstitialAdLoaded();
    void FacebookInterstitialAdFailedToLoad(const std::string& error);
    void FacebookInterstitialAdClosed();
    void FacebookInterstitialAdActivityDestroyed();

    // === Rewarded videos ======================================================================
    void InitializeAdmobRewardedVideoAd();
    void LoadAndRequestAdmobRewardedVideoAd();
    void LoadRewardedAd();
    void RegisterEventHandlers(const std::shared_ptr<sdk::mobileads::RewardedAd>& ad);
    /// The held AdMob rewarded ad can be shown (false when none is held).
    bool IsAdmobRewardedLoaded();
    /// A rewarded ad is held and can be shown.
    bool IsAdmobRewardedVideoLoaded();
    void ShowRewardedAd();
    /// Shows one network's rewarded video, if it is ready; no ad-free or connectivity check.
    void ShowRewardedVideoAd(RewardedAdnetwork adNetwork);
    /// Shows the first ready rewarded video in the remote priority's order; offline it opens
    /// the no-internet panel, with nothing ready the no-ads panel.
    void ShowRewardedAdPriority();
    /// Grants the pending reward (AdMob's earned reward, a completed Orvex view).
    void HandleUserEarnedReward();
    /// 300 coins and the coins-earned panel, or a level skip when rewardCounter is 1.
    void rewardUser();
    /// Skips the level of the stored mode: the next level, one more unlocked, its scene.
    void reward2();

    // === Facebook rewarded video ==============================================================
    bool IsFacebookRewardedVideoLoaded();
    void InitializeAndLoadFacebookRewardedVideoAd();
    void FacebookRewardedAdLoaded();
    void FacebookRewardedAdFailedToLoad(const std::string& error);
    void FacebookRewardedAdClosed();
    void FacebookRewardedAdActivityDestroyed();
    void FacebookRewardedAdComplete();

    // === The app-open ad ======================================================================
    /// Waits for the remote flags; when appopenads is on, follows the app's foreground and
    /// background and loads the first app-open ad once AdMob is ready.
    engine::Routine StartAppOpenAd();
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    void OnAppStateChanged(engine::AppState state);
    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(const sdk::mobileads::AdError& error);
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidRecordImpression();

    // === The ad-free period ===================================================================
    void SaveDate();
    void CompareDate();

    /// The remote flags have arrived with admobAds on, the live manager's AdMob client is ready
    /// and no ad-free period runs: what the stand-alone ad components wait for.
    static bool admobReadyOutsideAdFreePeriod();

    static void registerClass();

    /// What the clients' callbacks may reach: never the manager itself, only this link, which
    /// hands their work to the main thread while the manager is there.
    using WorkerLink = engine::MainThreadLink<AdsManager>;

  protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

  private:
    // The placement families; each value indexes its family's table.
    enum class SmallBanner { Menu, New, Gameplay };
    enum class Rectangle { Medium, New };
    enum class Interstitial { Regular, New, Splash, MainMenu };
    struct SmallBannerSet;
    struct RectangleSet;
    struct InterstitialPlacement;
    class OrvexRelay;

    static const SmallBannerSet& smallBanner(SmallBanner which);
    static const RectangleSet& rectangle(Rectangle which);
    static const InterstitialPlacement& interstitial(Interstitial which);

    /// A callable for a client's worker: it copies its arguments and runs handler(manager,
    /// arguments…) on the main thread, if the manager still lives then.
    template <class Handler>
    auto onMainThread(Handler handler) const {
        return [link = link_, handler](const auto&... args) {
            WorkerLink::post(link, [handler, ... copies = args](AdsManager& manager) {
                std::invoke(handler, manager, copies...);
            });
        };
    }

    // Start-up and frame-loop steps.
    void useTestIds();
    void logNativeAdSource() const;
    void reloadAfterReconnect();
    void dropBannersWhileOffline();
    void hideRectanglesUnderCoinsPanel();
    static FirebaseManager* remote();
    static bool remoteFetched();
    bool adsAllowed() const;

    // The small-banner family.
    void initializeSmallBanner(SmallBanner which);
    void loadSmallBanner(SmallBanner which);
    bool createSmallBannerView(SmallBanner which);
    void smallBannerLoaded(SmallBanner which);
    void smallBannerFailed(SmallBanner which, const sdk::mobileads::LoadAdError& error);
    void showSmallBanner(SmallBanner which);
    void hideSmallBanner(SmallBanner which);
    void destroySmallBanner(SmallBanner which);
    void moveSmallBanner(SmallBanner which, sdk::mobileads::AdPosition position);

    // The rectangle family.
    void initializeRectangle(Rectangle which);
    void loadRectangle(Rectangle which);
    void rectangleLoaded(Rectangle which);
    void rectangleFailed(Rectangle which, const sdk::mobileads::LoadAdError& error);
    void showRectangle(Rectangle which);
    void hideRectangle(Rectangle which);
    void moveRectangle(Rectangle which, sdk::mobileads::AdPosition position);
    void destroyRectangle(Rectangle which);
    void showFacebookStep();

    // The AdMob interstitial family.
    void initializeInterstitial(Interstitial which);
    void gateInterstitial(Interstitial which);
    void requestInterstitial(Interstitial which);
    void interstitialLoadDone(Interstitial which,
                              const std::shared_ptr<sdk::mobileads::InterstitialAd>& ad,
                              const std::optional<sdk::mobileads::LoadAdError>& error);
    void attachInterstitialHandlers(Interstitial which,
                                    const std::shared_ptr<sdk::mobileads::InterstitialAd>& ad);
    void interstitialEnded(Interstitial which);
    void showInterstitial(Interstitial which, InterstitialAdnetwork adNetwork);
    bool admobInterstitialReady(Interstitial which) const;
    bool showAdmobInterstitial(Interstitial which);
    bool showOrvexInterstitial();
    void runInterstitialChain(Interstitial which);

    // The app-open ad.
    void appOpenLoadDone(const std::shared_ptr<sdk::mobileads::AppOpenAd>& ad,
                         const std::optional<sdk::mobileads::LoadAdError>& error);

    // Rewarded videos and the reward dispatch.
    void rewardedLoadDone(const std::shared_ptr<sdk::mobileads::RewardedAd>& ad,
                          const std::optional<sdk::mobileads::LoadAdError>& error);
    void rewardedViewEnded();
    bool showOrvexRewarded();
    bool rewardedReady(RewardedAdnetwork network);
    void runRewardedChain();
    void orvexRewardedEnded(sdk::videoads::ShowCompletionState state);
    int activeSceneIndex() const;
    void callRewardHook(RewardHookOwner owner, void (RewardHooks::*hook)(), const char* hookName);
    void recordRewardScene();
    RewardHooks* freeDriveHooks() const;
    void grantDoubleCoins();
    void grantAdFreeStep();
    void grantRevive();
    void grantCarUnlockStep();

    // The video network's placements.
    void loadOrvexPlacement(const std::string& placementId, bool& loading, bool ready);
    void settleOrvexPlacement(const std::string& placementId, bool ready);

    std::shared_ptr<WorkerLink> link_;
    std::shared_ptr<OrvexRelay> orvex_;
    int appStateSubscription_ = 0;
};

}  // namespace game
