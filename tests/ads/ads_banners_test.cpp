// The small banners, the rectangles and the rectangle of the preferred network.

#include <set>

#include "ads_fixture.h"
#include "engine/core/log.h"
#include "sdk/audience/ad_view.h"
#include "sdk/mobileads/banner_view.h"

using namespace adstest;
using game::BannerType;
using sdk::AdFormat;
using sdk::AdNetwork;
using sdk::LedgerKind;
using sdk::mobileads::AdPosition;

namespace {

// A type whose own unit id is empty logs that id's text and creates no view, whatever the
// other two ids of the set hold.
TEST_F(AdsTest, ASmallBannerWithoutTheIdOfItsTypeLogsAndCreatesNoView) {
    struct Case {
        BannerType type;
        // A pointer to member lets one loop blank a different id in each round.
        std::string AdsManager::*id;
        const char* text;
    };
    const Case cases[] = {
        {BannerType::AdaptiveBanner, &AdsManager::admobAdaptiveBannerId,
         "Admob Adaptive Banner ID Cannot Be Empty..."},
        {BannerType::SmartBanner, &AdsManager::admobSmartBannerId,
         "Admob Smart Banner ID Cannot Be Empty..."},
        {BannerType::NormalBanner, &AdsManager::admobNormalBannerId,
         "Admob Normal Banner ID Cannot Be Empty..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        configure = [c](AdsManager& m) {
            ownIds(m);
            m.selectedBannerType = c.type;
            // The blank has to come after ownIds, so that it has the last word on this id.
            m.*c.id = "";
        };
        engine::LogCapture log;
        AdsManager& m = start();
        runFor(2);
        EXPECT_TRUE(log.contains(c.text));
        EXPECT_EQ(m.bannerAd, nullptr);
        EXPECT_FALSE(m.isLoadingAdmobBanner);
        // The gameplay set has ids of its own and still loads, so its request is the only banner
        // request that goes out.
        EXPECT_EQ(requestedUnits(AdFormat::Banner),
                  (std::vector<std::string>{"gameplay-adaptive"}));
        restart();
    }
}

TEST_F(AdsTest, TheNewBannerTakesItsPositionOnlyWhenSmartOrNormal) {
    struct Case {
        game::BannerTypeNew type;
        AdPosition expected;
    };
    // All three cases ask for TopLeft. The adaptive banner ends up at the bottom all the same, so
    // its position setting has no effect.
    const Case cases[] = {{game::BannerTypeNew::AdaptiveBanner, AdPosition::Bottom},
                          {game::BannerTypeNew::SmartBanner, AdPosition::TopLeft},
                          {game::BannerTypeNew::NormalBanner, AdPosition::TopLeft}};
    for (const Case& c : cases) {
        configure = [c](AdsManager& m) {
            ownIds(m);
            m.selectedBannerTypeNew = c.type;
            m.selectedBannerPositionnew = AdPosition::TopLeft;
        };
        AdsManager& m = start();
        m.InitialzeAdmobBannerAdNew();
        ASSERT_NE(m.newbannerAd, nullptr);
        EXPECT_EQ(m.newbannerAd->GetPosition(), c.expected);
        EXPECT_EQ(m.bannerAd, nullptr) << "the menu set waits for the remote flags";
        restart();
    }
}

TEST_F(AdsTest, ShowBannerOnASetThatFailedStillShowsItsEmptyView) {
    // With a fill rate of 0 the sandbox answers banner requests with a failure, which gives a view
    // that exists but holds no ad.
    sandbox().edit(
        [](sdk::SandboxConfig& c) { c.at(AdNetwork::MobileAds, AdFormat::Banner).fillRate = 0; });
    engine::LogCapture log;
    AdsManager& m = start();
    runFor(2);
    ASSERT_NE(m.bannerAd, nullptr);
    // The failure leaves neither flag set, so the set counts as neither loaded nor loading, while
    // its view object stays and can still be shown.
    EXPECT_FALSE(m.isBannerLoaded || m.isLoadingAdmobBanner);
    EXPECT_TRUE(log.contains("HandleOnBannerAdFailedToLoad event received with message: "));
    EXPECT_FALSE(m.bannerAd->IsVisible());
    m.ShowBanner();
    EXPECT_TRUE(m.bannerAd->IsVisible());
    EXPECT_FALSE(m.bannerAd->IsLoaded());
    m.DestroyBanner();
    EXPECT_NE(m.bannerAd, nullptr) << "a view that never loaded is kept";
}

TEST_F(AdsTest, TheGameplayAndNewSetsRefuseWhileARequestIsUnderWayTheMenuSetDoesNot) {
    AdsManager& m = start();
    // 0.2 s is long enough for the first requests to go out and too short for their answers, as
    // the next assertion makes sure.
    runFor(0.2);
    ASSERT_TRUE(m.isLoadingAdmobBanner && m.isLoadingAdmobBannerGameplay);
    // Puts a request of the New set under way as well. It comes before the count is taken, so it
    // is part of the starting number and not of the difference.
    m.InitialzeAdmobBannerAdNew();
    const int before = ledger(LedgerKind::Request, AdNetwork::MobileAds, AdFormat::Banner);
    m.LoadBannerAd();
    m.LoadBannerAdGameplay();
    m.LoadBannerAdNew();
    // Three load calls add one request, that of the menu set: LoadBannerAd does not look at its
    // loading flag, while the other two return without asking the network.
    EXPECT_EQ(ledger(LedgerKind::Request, AdNetwork::MobileAds, AdFormat::Banner), before + 1);
}

TEST_F(AdsTest, TheMenuBannerWaitsForItsRemoteFlagAndTheRectanglesForTheirs) {
    // Both flags have to be down before start(), since the loaders consult them in the first
    // seconds of the run.
    remote->MainMenuBanner = false;
    remote->AdmobRectGamePlay = false;
    AdsManager& m = start();
    runFor(2);
    EXPECT_EQ(m.bannerAd, nullptr);
    // The gameplay banner and the medium rectangle load with both flags off, so the flags hold
    // back only the menu banner and the New rectangle.
    EXPECT_TRUE(m.isBannerLoadedGameplay);
    EXPECT_TRUE(m.isMediumBannerLoaded);
    EXPECT_EQ(m.newmediumBannerAd, nullptr);
}

TEST_F(AdsTest, TheNewRectangleHidesWhenItLoadsTheMediumOneRightAfterItsRequest) {
    AdsManager& m = start();
    runFor(0.2);
    ASSERT_TRUE(m.isAdmobRectBannerLoading && m.isAdmobRectBannerLoadingNew);
    // Neither rectangle has its ad yet. The medium view is already hidden, while the New one stays
    // visible until its load arrives, so for that time the two differ.
    EXPECT_FALSE(m.mediumBannerAd->IsVisible());
    EXPECT_TRUE(m.newmediumBannerAd->IsVisible());
    runFor(1);
    EXPECT_FALSE(m.newmediumBannerAd->IsVisible());
    EXPECT_TRUE(m.isMediumBannerLoadedNew);
}

TEST_F(AdsTest, DuringTheAdFreePeriodNoBannerLoadsOrShowsAndHidingStillWorks) {
    AdsManager& m = start();
    runFor(2);
    ASSERT_TRUE(m.isBannerLoaded && m.isMediumBannerLoaded);
    // Shown before the period begins, so that there is a visible rectangle left for the hide call
    // further down.
    m.ShowMediumRectBanner();
    // The flag goes up with the ads already loaded, so it is the flag that stops the show calls
    // and not the lack of an ad.
    AdsManager::isAdsRemovedByReward = true;
    m.ShowBanner();
    m.ShowBannerGameplay();
    m.ShowMediumRectBannerNew();
    m.ShowMediumRectAdPriority();
    // The medium rectangle is left out of this check because it was on screen before the period
    // began; raising the flag does not hide what is already shown.
    EXPECT_FALSE(m.bannerAd->IsVisible() || m.GameplaybannerAd->IsVisible() ||
                 m.newmediumBannerAd->IsVisible());
    m.hideMediumRectAdPriority();
    EXPECT_FALSE(m.mediumBannerAd->IsVisible());
    // Counted after the show calls, so the difference belongs to the three initialisers alone.
    // They must neither send a request nor create the Facebook banner.
    const int before = ledger(LedgerKind::Request, AdNetwork::MobileAds);
    m.InitialzeAdmobBannerAdNew();
    m.InitialzeAdmobMediumRectBannerAd();
    m.InitializeAndLoadFacebookBannerAd();
    EXPECT_EQ(ledger(LedgerKind::Request, AdNetwork::MobileAds), before);
    EXPECT_EQ(m.fbBannerAd, nullptr);
}

// The preferred network's rectangle, by priority and the two network flags.
TEST_F(AdsTest, ThePriorityRectangleFollowsTheRemotePriority) {
    struct Case {
        int priority;
        bool admob, facebook, facebookLoaded;
        const char* expected;  // "admob", "facebook" or "none"
    };
    // Priority 1 takes AdMob and turns to Facebook when AdMob is off. Priority 2 takes Facebook
    // and turns to AdMob only when the Facebook flag is off: with the flag on and no ad loaded it
    // shows nothing. Priority 3 shows AdMob when its flag is on. The values 0 and 4 lie outside
    // the range and show nothing, even with both networks ready.
    const Case cases[] = {
        {1, true, true, true, "admob"},     {3, true, false, false, "admob"},
        {1, false, true, true, "facebook"}, {3, false, true, false, "none"},
        {2, true, true, true, "facebook"},  {2, true, true, false, "none"},
        {2, true, false, false, "admob"},   {0, true, true, true, "none"},
        {4, true, true, true, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "priority " << c.priority << " admob " << c.admob << " fb " << c.facebook
                     << " fb loaded " << c.facebookLoaded);
        // Facebook is switched on for the loading in every case; the flags of the case itself come
        // later, just before the show call.
        remote->fbAds = true;
        AdsManager& m = start();
        runFor(0.1);
        if (c.facebookLoaded) {
            m.startRoutine(m.InitializeFacebookAds());
            // The Facebook start-up and its first load have to fit into these 3.5 s, otherwise the
            // assertion that follows stops the test.
            runFor(3.5);
            ASSERT_TRUE(m.isFbBannerLoaded);
        }
        runFor(1);
        ASSERT_TRUE(m.isMediumBannerLoaded);
        // Set only once the ads are loaded, so these values decide what is shown and not what was
        // requested.
        remote->adsPriority = static_cast<std::int16_t>(c.priority);
        remote->admobAds = c.admob;
        remote->fbAds = c.facebook;
        m.ShowMediumRectAdPriority();
        const bool admobShown = m.mediumBannerAd->IsVisible();
        // The sandbox screen is asked instead of the view, which also gives an answer in the cases
        // where no Facebook ad was loaded.
        const bool facebookShown =
            sandbox().screen().isShowing(AdNetwork::Audience, AdFormat::Rectangle);
        EXPECT_EQ(admobShown, std::string(c.expected) == "admob");
        EXPECT_EQ(facebookShown, std::string(c.expected) == "facebook");
        // One call takes down the rectangle of either network. For Facebook it also clears both
        // flags, so the set is no longer loaded afterwards, whichever rectangle had been shown.
        m.hideMediumRectAdPriority();
        EXPECT_FALSE(m.mediumBannerAd->IsVisible());
        EXPECT_FALSE(sandbox().screen().isShowing(AdNetwork::Audience, AdFormat::Rectangle));
        EXPECT_FALSE(m.isFbBannerLoaded || m.isFbBannerLoading);
        restart();
    }
}

TEST_F(AdsTest, TheFacebookRectangleLoaderStopsForGoodOnAnEmptyId) {
    configure = [](AdsManager& m) {
        ownIds(m);
        m.fbBannerId = "";
    };
    engine::LogCapture log;
    AdsManager& m = startWithFacebook();
    // 12 s would give a loader that retries time to log again, so a count of one shows that it
    // stopped.
    runFor(12);
    EXPECT_EQ(log.count("Facebook Banner Id Can't Be Empty.."), 1u);
    // The loading flag stays up after the loader has stopped, although no request went out. It
    // does not prove that an answer is still due.
    EXPECT_TRUE(m.isFbBannerLoading);
    EXPECT_EQ(ledger(LedgerKind::Request, AdNetwork::Audience, AdFormat::Rectangle), 0);
}

// Every placement with an empty unit id logs its own text and asks the network for nothing.
TEST_F(AdsTest, AnEmptyUnitIdIsLoggedByItsPlacementWhichNeverLoads) {
    struct Case {
        std::string AdsManager::*id;
        const char* text;
        // A function for each row, because the members to check are views and interstitials and
        // need not share one type.
        bool (*absent)(const AdsManager&);
    };
    const Case cases[] = {
        {&AdsManager::admobAdaptiveBannerIdGameplay,
         "Admob Gameplay Adaptive Banner ID Cannot Be Empty...",
         [](const AdsManager& m) { return m.GameplaybannerAd == nullptr; }},
        {&AdsManager::admobMediumRectBannerId, "Admob MediumRect Banner ID Cannot Be Empty...",
         [](const AdsManager& m) { return m.mediumBannerAd == nullptr; }},
        {&AdsManager::admobMediumRectBannerIdNew,
         "Admob New MediumRect Banner ID Cannot Be Empty...",
         [](const AdsManager& m) { return m.newmediumBannerAd == nullptr; }},
        {&AdsManager::admobInterstitialIdNew, "Admob Interstitial ID Cannot Be Empty...",
         [](const AdsManager& m) { return m.admobInterstitialAdNew == nullptr; }},
        {&AdsManager::admobInterstitialIdSplash, "Admob Splash Interstitial ID Cannot Be Empty...",
         [](const AdsManager& m) { return m.admobInterstitialAdSplash == nullptr; }},
        {&AdsManager::admobInterstitialIdMainMenu,
         "Admob MainMenu Interstitial ID Cannot Be Empty...",
         [](const AdsManager& m) { return m.admobInterstitialAdMainMenu == nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        configure = [c](AdsManager& m) {
            ownIds(m);
            m.*c.id = "";
        };
        engine::LogCapture log;
        AdsManager& m = start();
        runFor(2);
        // Exactly one line in two seconds: the placement reports its empty id and does not come
        // back to it.
        EXPECT_EQ(log.count(c.text), 1u);
        EXPECT_TRUE(c.absent(m));
        // The other placements go on loading, so the ledger is searched for a request without a
        // unit instead of being expected to be empty.
        for (const auto& entry : sandbox().ledger().entries())
            EXPECT_FALSE(entry.kind == LedgerKind::Request && entry.unit.empty());
        restart();
    }
}

// The menu set logs at info level; the New and Gameplay sets log their loads and failures as
// errors.
TEST_F(AdsTest, EachSmallBannerSetLogsItsLoadAndFailureAtItsOwnLevel) {
    using engine::LogLevel;
    // Collects the level of each line that begins with the text. Only the beginning is compared,
    // because a failure line goes on with the network's message. A multiset keeps duplicates, so
    // two errors stay two entries.
    auto levelsOf = [](const engine::LogCapture& log, const std::string& text) {
        std::multiset<LogLevel> levels;
        for (const auto& line : log.lines())
            if (line.text.rfind(text, 0) == 0) levels.insert(line.level);
        return levels;
    };
    {
        // This capture ends with the block, before the second run starts its own, so the lines of
        // the two runs are checked apart.
        engine::LogCapture log;
        AdsManager& m = start();
        // start() does not load the New set, so the test asks for it, as it does again in the
        // failing run.
        m.InitialzeAdmobBannerAdNew();
        runFor(2);
        ASSERT_TRUE(m.isBannerLoaded && m.isBannerLoadedNew && m.isBannerLoadedGameplay);
        EXPECT_EQ(levelsOf(log, "HandleOnBannerAdLoaded event received... Banner Is Loaded..."),
                  std::multiset<LogLevel>{LogLevel::Info});
        EXPECT_EQ(levelsOf(log, "HandleOnBannerAdLoaded event received... New Banner Is Loaded..."),
                  std::multiset<LogLevel>{LogLevel::Error});
        EXPECT_EQ(
            levelsOf(log, "HandleOnBannerAdLoaded event received... Gameplay Banner Is Loaded..."),
            std::multiset<LogLevel>{LogLevel::Error});
    }
    restart();
    sandbox().edit(
        [](sdk::SandboxConfig& c) { c.at(AdNetwork::MobileAds, AdFormat::Banner).fillRate = 0; });
    engine::LogCapture log;
    AdsManager& m = start();
    m.InitialzeAdmobBannerAdNew();
    runFor(2);
    // The failure text is the same for all three sets. One info line stands for the menu set and
    // two error lines for the New and Gameplay sets.
    EXPECT_EQ(levelsOf(log, "HandleOnBannerAdFailedToLoad event received with message: "),
              (std::multiset<LogLevel>{LogLevel::Info, LogLevel::Error, LogLevel::Error}));
}

}  // namespace
