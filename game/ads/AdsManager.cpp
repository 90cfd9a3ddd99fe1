// AdsManager core: creation, the start-up sequence, the frame loop's connectivity state
// machine, the panels it owns, and the routines that start the networks.

#include "game/ads/AdsManager.h"

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/platform/reachability.h"
#include "game/ads/AdsManager_orvex_relay.h"
#include "game/services/FirebaseManager.h"
#include "sdk/audience/ad_view.h"
#include "sdk/audience/audience_network_ads.h"
#include "sdk/audience/interstitial_ad.h"
#include "sdk/audience/rewarded_video_ad.h"
#include "sdk/mobileads/app_open_ad.h"
#include "sdk/mobileads/banner_view.h"
#include "sdk/mobileads/interstitial_ad.h"
#include "sdk/mobileads/mobile_ads.h"
#include "sdk/mobileads/rewarded_ad.h"
#include "sdk/mobileads/test_units.h"

namespace game {

namespace mobileads = sdk::mobileads;

// Both are defined here because the header only forward-declares the ad classes, and destroying
// the unique_ptr members needs their complete types.
AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::onCreate() {
    // Made before the duplicate check, so a second manager has a link but no relay; onDestroy
    // therefore tests each member before using it.
    link_ = std::make_shared<WorkerLink>(*this, entity().scene().engine().mainThreadShared());
    if (Instance && Instance != this) {
        // A second manager (the splash scene loaded again) removes itself and does nothing.
        entity().scene().engine().destroy(entity());
        return;
    }
    Instance = this;
    entity().scene().engine().keepAcrossLoads(entity());
    orvex_ = std::make_shared<OrvexRelay>(link_);
}

void AdsManager::onDestroy() {
    if (appStateSubscription_) engine::AppStateEvents::unsubscribe(appStateSubscription_);
    // Cut before the relay is retired, so work still queued by a network's worker no longer
    // reaches this manager.
    if (link_) link_->cut();
    if (orvex_) OrvexRelay::retire(std::move(orvex_));
    // A duplicate being removed also comes through here and must not clear the surviving manager's
    // Instance.
    if (Instance == this) Instance = nullptr;
}

// Runs once, for the surviving manager.
void AdsManager::onStart() {
    rewardCounter = 0;
    // The ids have to be swapped before the routines below start, since their loads read these
    // fields.
    if (testMode || testModeAtStart) useTestIds();
    CompareDate();
    logNativeAdSource();
    startRoutine(InitializeAdmobAds());
    startRoutine(LoadOrvexAds());
    startRoutine(StartAppOpenAd());
}

void AdsManager::useTestIds() {
    // The list holds pointers so the fields themselves are overwritten; every banner size then
    // shares one test unit.
    for (std::string* id :
         {&admobAdaptiveBannerId, &admobSmartBannerId, &admobNormalBannerId,
          &admobAdaptiveBannerIdNew, &admobSmartBannerIdNew, &admobNormalBannerIdNew,
          &admobAdaptiveBannerIdGameplay, &admobSmartBannerIdGameplay, &admobNormalBannerIdGameplay,
          &admobMediumRectBannerId})
        *id = mobileads::TestUnits::Banner;
    admobAppOpenId = mobileads::TestUnits::AppOpen;
    for (std::string* id : {&admobInterstitialId, &admobInterstitialIdNew,
                            &admobInterstitialIdSplash, &admobInterstitialIdMainMenu})
        *id = mobileads::TestUnits::Interstitial;
    admobRewardedVideoId = mobileads::TestUnits::Rewarded;
    // admobMediumRectBannerIdNew keeps its own id.
}

// The manager has no native-ad loader of its own: NativeAdManager, placed in the scenes that
// show one, requests its ads.
void AdsManager::logNativeAdSource() const {
    if (useNativeAd)
        engine::Log::info("useNativeAd: native ads are loaded by the NativeAdManager component");
}

FirebaseManager* AdsManager::remote() {
    return FirebaseManager::Instance;
}

bool AdsManager::remoteFetched() {
    // Acquire ordering makes flag values written before a matching release store visible once this
    // reads true.
    return FirebaseManager::isVariablesFetched.load(std::memory_order_acquire);
}

// The remote flags allow AdMob.
bool AdsManager::adsAllowed() const {
    // The order matters: the flags are not read until the fetch is known to be complete.
    return remoteFetched() && remote() && remote()->admobAds;
}

bool AdsManager::admobReadyOutsideAdFreePeriod() {
    const AdsManager* ads = Instance;
    return ads && ads->adsAllowed() && ads->isAdsInitialized && !isAdsRemovedByReward;
}

// --- Routines -----------------------------------------------------------------------------

engine::Routine AdsManager::InitializeAdmobAds() {
    co_await engine::Wait::until([this] { return adsAllowed(); });
    // The client reports back on its own worker; onMainThread moves the assignment to the main
    // thread, so isAdsInitialized can stay a plain bool.
    mobileads::MobileAds::Initialize(onMainThread(
        [](AdsManager& m, const mobileads::InitializationStatus&) { m.isAdsInitialized = true; }));
    co_await engine::Wait::until([this] { return isAdsInitialized; });
    // The first loads follow the client's completion. The New small banner is not among them;
    // InitilizeAdGameplay requests it.
    InitialzeAdmobBannerAd();
    InitialzeAdmobBannerAdGameplay();
    InitializeAdmobInterstitialAdNew();
    if (useMediumRectBanner) InitialzeAdmobMediumRectBannerAd();
    InitialzeAdmobMediumRectBannerAdNew();
    if (FirebaseManager* flags = remote(); flags && flags->isSplashInterstitialAd)
        InitializeAdmobInterstitialAdSplash();
    InitializeAdmobInterstitialAdMainMenu();
    InitializeAdmobRewardedVideoAd();
}

engine::Routine AdsManager::InitilizeAdGameplay() {
    co_await engine::Wait::until([this] { return adsAllowed(); });
    // Continues without waiting for the callback. The flag is not cleared first, so it stays true
    // if the earlier start-up already set it.
    mobileads::MobileAds::Initialize(onMainThread(
        [](AdsManager& m, const mobileads::InitializationStatus&) { m.isAdsInitialized = true; }));
    InitialzeAdmobBannerAdNew();
}

// This build stands in for the Android app, so the routine has no platform to refuse.
engine::Routine AdsManager::InitializeFacebookAds() {
    co_await engine::Wait::until([] { return remoteFetched() && remote() && remote()->fbAds; });
    sdk::audience::AudienceNetworkAds::Initialize();
    co_await engine::Wait::until([] { return sdk::audience::AudienceNetworkAds::IsInitialized(); });
    // With the default timeToLoadAds of 3, each loader is first due after 2 seconds and then every
    // 3 seconds.
    const float every = static_cast<float>(timeToLoadAds);
    invokeRepeating("InitializeAndLoadFacebookBannerAd", 2.f, every,
                    [this] { InitializeAndLoadFacebookBannerAd(); });
    invokeRepeating("InitializeAndLoadFacebookInterstitialAd", 2.f, every,
                    [this] { InitializeAndLoadFacebookInterstitialAd(); });
    invokeRepeating("InitializeAndLoadFacebookRewardedVideoAd", 2.f, every,
                    [this] { InitializeAndLoadFacebookRewardedVideoAd(); });
}

// --- Frame loop ---------------------------------------------------------------------------

void AdsManager::onUpdate() {
    // Comes before the connectivity test because the online branch returns early; the rectangles
    // must give way to the panel in both states.
    hideRectanglesUnderCoinsPanel();
    if (engine::Reachability::isOnline()) {
        isNetConnected = true;
        // oncecall starts false, so a session that begins online does not load twice; after any
        // run of offline frames the reload happens once.
        if (oncecall) reloadAfterReconnect();
        return;
    }
    isNetConnected = false;
    dropBannersWhileOffline();
}

void AdsManager::hideRectanglesUnderCoinsPanel() {
    engine::Entity* panel = coinsDoublePanel.get();
    if (!panel || !panel->activeInHierarchy()) return;
    // Repeated each frame while the panel is visible, so a rectangle shown meanwhile is hidden
    // again. The first call reaches only the preferred network, hence the two explicit AdMob
    // calls.
    hideMediumRectAdPriority();
    HideMediumRectBannerNew();
    HideMediumRectBanner();
}

// Back online after at least one offline frame. The AdMob flags are not consulted here;
// each loader keeps its own conditions.
void AdsManager::reloadAfterReconnect() {
    InitialzeAdmobBannerAd();
    InitialzeAdmobBannerAdGameplay();
    InitialzeAdmobMediumRectBannerAd();
    InitialzeAdmobMediumRectBannerAdNew();
    oncecall = false;
}

void AdsManager::dropBannersWhileOffline() {
    // Runs on every offline frame, so the destroy operations must accept banners that are already
    // gone.
    DestroyBanner();
    DestroyBannerGameplay();
    if (useMediumRectBanner) DestroyMediumRectBanner();
    DestroyBannerNew();
    oncecall = true;
}

// --- Panels -------------------------------------------------------------------------------

namespace {
void setPanel(const engine::Ref<engine::Entity>& panel, bool on) {
    // An unset reference, or one whose entity no longer exists, yields null and is ignored.
    if (engine::Entity* p = panel.get()) p->setActive(on);
}
}  // namespace

void AdsManager::closeBtn(std::string BtnName) {
    if (BtnName == "double") {
        // The rectangle returns only if a caller had set removeMediumBanner, and clearing it keeps
        // a second close from showing it again. The panel closes in this same call, so the next
        // onUpdate does not hide the rectangle once more.
        if (LevelAdFlags::removeMediumBanner) {
            LevelAdFlags::removeMediumBanner = false;
            ShowMediumRectAdPriority();
        }
        setPanel(coinsDoublePanel, false);
    } else if (BtnName == "earn") {
        setPanel(coinsEarnedPanel, false);
    } else if (BtnName == "noInternet") {
        setPanel(noInternetPanel, false);
    } else if (BtnName == "noAds") {
        setPanel(noAdsAvailable, false);
    }
}

void AdsManager::noInternetConnection() {
    // Uses the state recorded by the last onUpdate, which is false until the first one has run.
    if (!isNetConnected) setPanel(noInternetPanel, true);
}

void AdsManager::DestroyAllAds() {
    HideBanner();
    HideBannerNew();
    HideBannerGameplay();
    // Reaches whichever network is preferred; the two calls after it cover both AdMob rectangles
    // regardless of that preference.
    hideMediumRectAdPriority();
    HideMediumRectBanner();
    HideMediumRectBannerNew();
}

}  // namespace game
