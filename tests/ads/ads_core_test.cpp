// The ad manager's core: start-up with test ids, the remote gate, the connectivity state
// machine, the panels, and the hand-over of network callbacks to the main thread.

#include <thread>

#include "ads_fixture.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "sdk/mobileads/banner_view.h"

using namespace adstest;
using sdk::AdFormat;
using sdk::AdNetwork;
using sdk::LedgerKind;

namespace {

// Expected twice in test mode: in the manager's id fields and in the requests recorded by the
// sandbox.
constexpr const char* kTestBanner = "ca-app-pub-3940256099942544/6300978111";
constexpr const char* kTestInterstitial = "ca-app-pub-3940256099942544/1033173712";

TEST_F(AdsTest, TestModeGivesEveryAdmobPlacementButTheNewRectangleThePublicIds) {
    configure = [](AdsManager& m) {
        ownIds(m);
        m.testMode = true;
    };
    AdsManager& m = start();
    // The ids are already replaced when start() returns, before time has run for any request.
    for (const std::string* id :
         {&m.admobAdaptiveBannerId, &m.admobSmartBannerId, &m.admobNormalBannerId,
          &m.admobAdaptiveBannerIdNew, &m.admobSmartBannerIdNew, &m.admobNormalBannerIdNew,
          &m.admobAdaptiveBannerIdGameplay, &m.admobSmartBannerIdGameplay,
          &m.admobNormalBannerIdGameplay, &m.admobMediumRectBannerId})
        EXPECT_EQ(*id, kTestBanner);
    EXPECT_EQ(m.admobAppOpenId, "ca-app-pub-3940256099942544/3419835294");
    for (const std::string* id : {&m.admobInterstitialId, &m.admobInterstitialIdNew,
                                  &m.admobInterstitialIdSplash, &m.admobInterstitialIdMainMenu})
        EXPECT_EQ(*id, kTestInterstitial);
    EXPECT_EQ(m.admobRewardedVideoId, "ca-app-pub-3940256099942544/5224354917");
    // The one id that test mode leaves alone, so the New rectangle still goes out with its own
    // unit in the request list below.
    EXPECT_EQ(m.admobMediumRectBannerIdNew, "rect-new");

    runFor(2);
    // What went out to the network: the rectangles are the medium one, then the New one.
    EXPECT_EQ(requestedUnits(AdFormat::Banner),
              (std::vector<std::string>{kTestBanner, kTestBanner}));
    EXPECT_EQ(requestedUnits(AdFormat::Rectangle),
              (std::vector<std::string>{kTestBanner, "rect-new"}));
    // Four interstitial ids were replaced, but only three requests go out in these two seconds.
    EXPECT_EQ(requestedUnits(AdFormat::Interstitial),
              (std::vector<std::string>(3, kTestInterstitial)));
    EXPECT_TRUE(m.isLoadingAdmobInterstitialNew) << "the test id loads interstitials";
}

TEST_F(AdsTest, WithAdmobOffNothingLoadsAtStartButAReconnectRunsTheBannerLoaders) {
    remote->admobAds = false;
    AdsManager& m = start();
    runFor(3);
    EXPECT_EQ(ledger(LedgerKind::Request, AdNetwork::MobileAds), 0);
    EXPECT_FALSE(m.isAdsInitialized);

    // The connection has to drop first, because the loaders run on the change from offline to
    // online.
    setOnline(false);
    setOnline(true);
    runFor(1);
    // The reconnect loads banners and rectangles although admobAds is off. Interstitials are not
    // part of it, so their count stays at 0.
    EXPECT_EQ(requestedUnits(AdFormat::Banner),
              (std::vector<std::string>{"menu-adaptive", "gameplay-adaptive"}));
    EXPECT_EQ(requestedUnits(AdFormat::Rectangle), (std::vector<std::string>{"rect", "rect-new"}));
    EXPECT_EQ(ledger(LedgerKind::Request, AdNetwork::MobileAds, AdFormat::Interstitial), 0);
    EXPECT_TRUE(m.isBannerLoaded && m.isBannerLoadedGameplay && m.isMediumBannerLoaded &&
                m.isMediumBannerLoadedNew);
}

TEST_F(AdsTest, GoingOfflineDropsLoadedBannersAndComingBackReloadsAllButTheNewBanner) {
    for (bool useMediumRect : {true, false}) {
        SCOPED_TRACE(useMediumRect ? "useMediumRectBanner" : "no useMediumRectBanner");
        configure = [useMediumRect](AdsManager& m) {
            ownIds(m);
            m.useMediumRectBanner = useMediumRect;
        };
        AdsManager& m = start();
        runFor(1);
        // The New banner is loaded by hand so that going offline has all three small banners to
        // drop.
        m.InitialzeAdmobBannerAdNew();  // as a gameplay scene would
        m.InitialzeAdmobMediumRectBannerAd();
        runFor(1);
        ASSERT_TRUE(m.isBannerLoaded && m.isBannerLoadedGameplay && m.isBannerLoadedNew);
        ASSERT_TRUE(m.isMediumBannerLoaded && m.isMediumBannerLoadedNew);

        setOnline(false);
        EXPECT_FALSE(AdsManager::isNetConnected);
        // oncecall is up while the manager is offline and goes down again on the reconnect.
        EXPECT_TRUE(m.oncecall);
        EXPECT_FALSE(m.bannerAd || m.GameplaybannerAd || m.newbannerAd);
        EXPECT_FALSE(m.isBannerLoaded || m.isBannerLoadedGameplay || m.isBannerLoadedNew);
        // Rectangles are dropped only with useMediumRectBanner set; otherwise their views outlive
        // the gap. The small banners go in both rounds.
        EXPECT_EQ(m.mediumBannerAd == nullptr, useMediumRect);
        EXPECT_EQ(m.newmediumBannerAd == nullptr, useMediumRect);

        setOnline(true);
        EXPECT_FALSE(m.oncecall);
        runFor(1);
        EXPECT_TRUE(m.isBannerLoaded && m.isBannerLoadedGameplay);
        // Holds in both rounds, whether the rectangles were dropped and loaded again or kept all
        // along.
        EXPECT_TRUE(m.isMediumBannerLoaded && m.isMediumBannerLoadedNew);
        EXPECT_EQ(m.newbannerAd, nullptr) << "the next gameplay scene reloads it";
        EXPECT_FALSE(m.isLoadingAdmobBannerNew);
        restart();
    }
}

TEST_F(AdsTest, ASecondManagerRemovesItselfAndTheFirstKeepsItsAds) {
    AdsManager& first = start();
    runFor(2);
    ASSERT_TRUE(first.isBannerLoaded);
    // The new scene brings a manager of its own, while the first one has to outlive the scene
    // change for its reference to stay valid.
    engine->loadSceneNow("Splash");
    // Two frames give the second manager time to remove itself before the components are counted.
    frame();
    frame();
    EXPECT_EQ(AdsManager::Instance, &first);
    EXPECT_TRUE(first.isBannerLoaded);
    EXPECT_EQ(engine->findComponents<AdsManager>().size(), 1u);
}

TEST_F(AdsTest, ClosingAPanelHidesOnlyThePanelItNames) {
    struct Case {
        const char* name;
        engine::Ref<engine::Entity> AdsManager::*panel;
    };
    // The last two rows match no panel: the name is compared with its case, so "Double" is not
    // "double", and an empty name closes nothing.
    const Case cases[] = {{"double", &AdsManager::coinsDoublePanel},
                          {"earn", &AdsManager::coinsEarnedPanel},
                          {"noInternet", &AdsManager::noInternetPanel},
                          {"noAds", &AdsManager::noAdsAvailable},
                          {"Double", nullptr},
                          {"", nullptr}};
    // Static, so that the configure lambda and the loops can use the list without capturing it.
    static constexpr engine::Ref<engine::Entity> AdsManager::*panels[] = {
        &AdsManager::coinsDoublePanel, &AdsManager::coinsEarnedPanel, &AdsManager::noInternetPanel,
        &AdsManager::noAdsAvailable};
    configure = [](AdsManager& m) {
        ownIds(m);
        for (auto panel : panels)
            m.*panel = engine::Ref<engine::Entity>(m.entity().scene().createEntity("panel"));
    };
    AdsManager& m = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All four panels are opened again in each round, so one closed by the previous name
        // cannot hide a mistake.
        for (auto p : panels) (m.*p).get()->setActive(true);
        m.closeBtn(c.name);
        // Only the named panel may be closed. With a null member pointer no p is equal to it, so
        // all four must still be open.
        for (auto p : panels) EXPECT_EQ((m.*p).get()->activeSelf(), p != c.panel);
    }
}

TEST_F(AdsTest, TheNoInternetPanelOpensOnlyOffline) {
    configure = [](AdsManager& m) {
        ownIds(m);
        m.noInternetPanel = engine::Ref<engine::Entity>(m.entity().scene().createEntity("p"));
        // Closed at first, so the online call has to leave it closed and only the offline call may
        // open it.
        m.noInternetPanel->setActive(false);
    };
    AdsManager& m = start();
    m.noInternetConnection();
    EXPECT_FALSE(m.noInternetPanel->activeSelf());
    setOnline(false);
    m.noInternetConnection();
    EXPECT_TRUE(m.noInternetPanel->activeSelf());
}

TEST_F(AdsTest, TheCoinsDoubledPanelKeepsTheRectanglesHidden) {
    configure = [](AdsManager& m) {
        ownIds(m);
        m.coinsDoublePanel = engine::Ref<engine::Entity>(m.entity().scene().createEntity("p"));
        m.coinsDoublePanel->setActive(false);
    };
    AdsManager& m = start();
    m.InitialzeAdmobMediumRectBannerAd();
    runFor(1);
    m.ShowMediumRectBanner();
    m.ShowMediumRectBannerNew();
    ASSERT_TRUE(m.mediumBannerAd->IsVisible() && m.newmediumBannerAd->IsVisible());
    // No method of the manager is called here. The rectangles go within the next frame, so the
    // manager itself watches whether the panel is open.
    m.coinsDoublePanel->setActive(true);
    frame();
    EXPECT_FALSE(m.mediumBannerAd->IsVisible());
    EXPECT_FALSE(m.newmediumBannerAd->IsVisible());
}

TEST_F(AdsTest, DestroyAllAdsHidesEveryViewAndKeepsThem) {
    AdsManager& m = start();
    m.InitialzeAdmobBannerAdNew();
    runFor(1.5);
    const auto views = {&AdsManager::bannerAd, &AdsManager::newbannerAd,
                        &AdsManager::GameplaybannerAd, &AdsManager::mediumBannerAd,
                        &AdsManager::newmediumBannerAd};
    // Each view is made visible first, otherwise a view that was hidden anyway would pass.
    for (auto view : views) (m.*view)->Show();
    m.DestroyAllAds();
    for (auto view : views) {
        ASSERT_NE(m.*view, nullptr);
        EXPECT_FALSE((m.*view)->IsVisible());
    }
    // The loaded flags stay up together with the views, so the ads can be shown again without a
    // new request.
    EXPECT_TRUE(m.isBannerLoaded && m.isBannerLoadedNew && m.isMediumBannerLoaded);
}

TEST_F(AdsTest, NativeAdsAreLeftToTheNativeAdComponent) {
    configure = [](AdsManager& m) {
        ownIds(m);
        m.useNativeAd = true;
    };
    engine::LogCapture log;
    start();
    runFor(4);
    // Four seconds bring one line only: the manager states once that it leaves native ads alone
    // and requests none.
    EXPECT_EQ(log.count("native ads are loaded by the NativeAdManager component"), 1u);
    EXPECT_EQ(ledger(LedgerKind::Request, AdNetwork::MobileAds, AdFormat::Native), 0);
}

// Callbacks delivered while the frame runs: a handler touching the manager off the main
// thread would show as a race under ThreadSanitizer.
TEST_F(AdsTest, NetworkCallbacksReachTheManagerOnlyOnTheMainThread) {
    sandbox().setDelivery(sdk::Delivery::Concurrent);
    AdsManager& m = start();
    m.InitialzeAdmobBannerAdNew();
    // Callbacks come from other threads here, so the loop sleeps in real time between frames. It
    // ends as soon as all four flags are up; the limit of 200 rounds turns a lost callback into a
    // failed check instead of an endless wait.
    for (int i = 0; i < 200 && !(m.isBannerLoaded && m.isOrvexRewardedReady &&
                                 m.isLoadingAdmobInterstitialMainMenu && m.isBannerLoadedNew);
         ++i) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(m.isBannerLoaded && m.isBannerLoadedNew && m.isLoadingAdmobInterstitialMainMenu);
    EXPECT_TRUE(m.isOrvexRewardedReady);
}

TEST_F(AdsTest, CallbacksDueAfterTheManagerWentAreDropped) {
    AdsManager& m = start();
    runFor(0.2);  // initialised; the first loads are under way
    ASSERT_TRUE(m.isLoadingAdmobBanner);
    // Destroys the engine and the manager with it while requests are open. The reference m dangles
    // from here on and must not be used.
    engine.reset();
    engine::LogCapture log;
    // With no engine left to run frames, the sandbox is moved on directly: 40 steps of 0.05 s make
    // 2 s, enough for the open loads to be answered.
    for (int i = 0; i < 40; ++i) sandbox().tick(0.05);
    EXPECT_FALSE(log.contains("Banner Is Loaded"));
    EXPECT_EQ(AdsManager::Instance, nullptr);
}

}  // namespace
