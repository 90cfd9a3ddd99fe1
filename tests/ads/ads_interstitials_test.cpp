// The AdMob interstitial placements, the priority chains and the Orvex loaders.

#include "ads_fixture.h"
#include "engine/core/log.h"
#include "sdk/mobileads/interstitial_ad.h"

using namespace adstest;
using game::InterstitialAdnetwork;
using sdk::AdFormat;
using sdk::AdNetwork;
using sdk::LedgerKind;

namespace {

// Names the three priority entry points, so one table of cases can be run through each of them.
// The helpers below turn a value into the method to call, the slot that method draws from and a
// label for the trace.
enum class Chain { Regular, New, MainMenu };

// Takes no priority argument: the caller sets remote->adsPriority first, and the chain picks the
// network from that.
void runChain(AdsManager& m, Chain chain) {
    switch (chain) {
        case Chain::Regular:
            m.ShowInterstitialAdPriority();
            break;
        case Chain::New:
            m.ShowInterstitialAdPriorityNewAds();
            break;
        case Chain::MainMenu:
            m.ShowInterstitialAdPriorityMainMenu();
            break;
    }
}

// Returns the manager's own pointer by reference, because the cases reset it in place and a copy
// would leave the manager still holding its ad. MainMenu leaves the switch for the last return, so
// control cannot run off the end of the function.
std::shared_ptr<sdk::mobileads::InterstitialAd>& slotOf(AdsManager& m, Chain chain) {
    switch (chain) {
        case Chain::Regular:
            return m.admobInterstitialAd;
        case Chain::New:
            return m.admobInterstitialAdNew;
        case Chain::MainMenu:
            break;
    }
    return m.admobInterstitialAdMainMenu;
}

const char* nameOf(Chain chain) {
    return chain == Chain::Regular ? "regular" : chain == Chain::New ? "New" : "MainMenu";
}

// Which network a chain shows, by priority and what is ready.
TEST_F(AdsTest, PriorityChainsShowTheFirstReadyNetworkInTheRemoteOrder) {
    // Held is an ad as it loaded, Empty a null slot, and Spent a slot whose pointer is still set
    // but whose ad was destroyed. Spent tells a chain that tests the pointer from one that asks
    // whether the ad can show.
    enum class Admob { Held, Empty, Spent };
    struct Case {
        int priority;
        bool orvexReady;
        Admob admob;
        std::optional<AdNetwork> expected;  // none: nothing is shown
        std::vector<Chain> chains;
    };
    // The regular slot stays null in these runs, so that chain can join only the rows that expect
    // an empty AdMob slot.
    const std::vector<Chain> all = {Chain::Regular, Chain::New, Chain::MainMenu};
    const std::vector<Chain> held = {Chain::New, Chain::MainMenu};  // the regular one never loads
    // Priority 3 puts Orvex first and falls back to AdMob; 1 and 2 put AdMob first and fall back
    // to Orvex; 0 shows nothing even with both ready. For example {2, true, Empty} ends at
    // VideoAds, while {2, true, Held} ends at MobileAds with Orvex left unused.
    const Case cases[] = {
        {0, true, Admob::Held, std::nullopt, held},
        {4, true, Admob::Held, std::nullopt, held},
        {3, true, Admob::Held, AdNetwork::VideoAds, held},
        {3, false, Admob::Held, AdNetwork::MobileAds, held},
        {2, true, Admob::Held, AdNetwork::MobileAds, held},
        {2, true, Admob::Empty, AdNetwork::VideoAds, all},
        {1, true, Admob::Held, AdNetwork::MobileAds, held},
        {1, true, Admob::Empty, AdNetwork::VideoAds, all},
        {1, false, Admob::Empty, std::nullopt, all},
        // A held ad that can no longer show: passed over, except by the MainMenu chain at 1.
        {1, true, Admob::Spent, AdNetwork::VideoAds, {Chain::New}},
        {1, true, Admob::Spent, std::nullopt, {Chain::MainMenu}},
        {3, false, Admob::Spent, std::nullopt, {Chain::MainMenu}},
    };
    for (const Case& c : cases) {
        for (Chain chain : c.chains) {
            SCOPED_TRACE(testing::Message() << nameOf(chain) << " chain, priority " << c.priority
                                            << ", orvex " << c.orvexReady);
            // Has to come before start(), since the loader's request goes out during the run
            // below. It sits in the inner loop because restart() resets the sandbox after each
            // chain.
            if (!c.orvexReady)
                sandbox().edit([](sdk::SandboxConfig& s) {
                    s.at(AdNetwork::VideoAds, AdFormat::Interstitial).fillRate = 0;
                });
            AdsManager& m = start();
            // Long enough for the Orvex loader's first request and its 0.5 s load; the asserts
            // below confirm the state before it is altered.
            runFor(3.5);
            ASSERT_EQ(m.isOrvexInterstitialReady, c.orvexReady);
            ASSERT_TRUE(chain == Chain::Regular || slotOf(m, chain));
            // The slot cannot refill before the check: a load takes 0.5 s and the chain gets 0.1
            // s.
            if (c.admob == Admob::Empty) slotOf(m, chain).reset();
            if (c.admob == Admob::Spent) slotOf(m, chain)->Destroy();
            // Set on every pass, because restart() builds a new FirebaseManager.
            remote->adsPriority = static_cast<std::int16_t>(c.priority);
            // Drops the start-up entries, so the counts below belong to this one call.
            sandbox().ledger().clear();
            runChain(m, chain);
            runFor(0.1);
            // All three networks are checked, so a second show beside the expected one fails too.
            // An empty optional equals no network, which makes the expected count 0 throughout for
            // the rows that show nothing.
            for (AdNetwork n : {AdNetwork::MobileAds, AdNetwork::VideoAds, AdNetwork::Audience})
                EXPECT_EQ(ledger(LedgerKind::Show, n), c.expected == n ? 1 : 0)
                    << sdk::networkName(n);
            restart();
        }
    }
}

TEST_F(AdsTest, TheRegularChainLogsThatItWasCalled) {
    engine::LogCapture log;
    AdsManager& m = start();
    m.ShowInterstitialAdPriority();
    // Text and level are compared on the same line, since finding the text alone would not prove
    // that it was logged as an error.
    bool errorLine = false;
    for (const auto& line : log.lines())
        errorLine |= line.text == "called" && line.level == engine::LogLevel::Error;
    EXPECT_TRUE(errorLine);
}

TEST_F(AdsTest, AfterAnInterstitialClosesTheSlotIsEmptyAndANewRequestIsOut) {
    struct Case {
        const char* name;
        bool online;
        bool adFree;
    };
    // The close must send a request in all three states. Only the offline row expects that request
    // to fail; the ad-free row expects a full reload, because the ad-free flag does not stop this
    // one.
    for (const Case& c : {Case{"online", true, false}, Case{"offline", false, false},
                          Case{"ad-free", true, true}}) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        AdsManager& m = start();
        runFor(2);
        // The flag is still up 2 s in, well after the 0.5 s load, so it covers a held ad as well
        // as its name's loading.
        ASSERT_TRUE(m.isLoadingAdmobInterstitialNew);
        m.ShowInterstitialAdNew(InterstitialAdnetwork::AdmobInterstitial);
        runFor(0.2);
        ASSERT_TRUE(sandbox().screen().isShowing(AdNetwork::MobileAds, AdFormat::Interstitial));
        EXPECT_TRUE(m.isLoadingAdmobInterstitialNew) << "still held while it shows";
        // Goes offline only once the ad is on screen, as a show asked for offline is refused. The
        // ad-free flag on the next line waits for the same reason.
        if (!c.online) engine::Reachability::setOverride(false);
        AdsManager::isAdsRemovedByReward = c.adFree;
        // Counted while the ad is still up, so the request sent by the close is the one that makes
        // the difference.
        const int before =
            ledger(LedgerKind::Request, AdNetwork::MobileAds, AdFormat::Interstitial);
        while (!log.contains("Interstitial ad full screen content closed.")) frame();
        // The loop above stops at the frame that logged the close, so the slot is seen before the
        // 0.5 s reload can fill it.
        EXPECT_EQ(m.admobInterstitialAdNew, nullptr);
        // Down although the new request is already out: the flag rises when the load succeeds, not
        // when it is asked for.
        EXPECT_FALSE(m.isLoadingAdmobInterstitialNew);
        EXPECT_EQ(ledger(LedgerKind::Request, AdNetwork::MobileAds, AdFormat::Interstitial),
                  before + 1);
        // Coming back online does not rescue the offline row, whose request was made without a
        // network. The following second is twice the load time, enough for the answer to arrive.
        engine::Reachability::setOverride(true);
        runFor(1);
        if (c.online) {
            EXPECT_TRUE(m.isLoadingAdmobInterstitialNew);
            EXPECT_NE(m.admobInterstitialAdNew, nullptr);
        } else {
            // Made offline, the request failed with the network error, and nothing asks again.
            EXPECT_TRUE(log.contains("Code: 2, Message: Network error."));
            EXPECT_FALSE(m.isLoadingAdmobInterstitialNew);
            EXPECT_EQ(m.admobInterstitialAdNew, nullptr);
        }
        restart();
    }
}

// The network answers with the request's keywords in its response information.
TEST_F(AdsTest, InterstitialRequestsCarryTheOneKeyword) {
    AdsManager& m = start();
    runFor(2);
    // Walks the addresses of the three slots that load by themselves. The regular slot is left out
    // because it stays null.
    for (auto* slot : {&m.admobInterstitialAdNew, &m.admobInterstitialAdSplash,
                       &m.admobInterstitialAdMainMenu}) {
        ASSERT_NE(*slot, nullptr);
        EXPECT_NE((*slot)->GetResponseInfo().ToString().find("Keywords: [orvex-admob]"),
                  std::string::npos);
    }
}

TEST_F(AdsTest, AFailedLoadIsLoggedAsAnErrorAndNotRetried) {
    // Set before start(), so that the very first requests go unfilled.
    sandbox().edit([](sdk::SandboxConfig& s) {
        s.at(AdNetwork::MobileAds, AdFormat::Interstitial).fillRate = 0;
    });
    engine::LogCapture log;
    AdsManager& m = start();
    runFor(6);
    // One request each for the New, splash and main menu placements. The count is still 3 after 6
    // s, many times the 0.5 s latency, so a failure did not lead to another request.
    EXPECT_EQ(ledger(LedgerKind::Request, AdNetwork::MobileAds, AdFormat::Interstitial), 3);
    EXPECT_FALSE(m.isSplashAdLoaded() || m.isMainMenuAdLoaded());
    // The line ends with error details that are not pinned here, so the check is for a prefix:
    // rfind from position 0 matches only at the start.
    bool logged = false;
    for (const auto& line : log.lines())
        logged |=
            line.level == engine::LogLevel::Error &&
            line.text.rfind("Splash interstitial ad failed to load an ad with error : ", 0) == 0;
    EXPECT_TRUE(logged);
}

TEST_F(AdsTest, TheSplashPlacementLoadsOnlyWithItsRemoteFlag) {
    for (bool flag : {true, false}) {
        // Written before start(), on the manager that SetUp has just made with the flag on. The
        // main menu placement is checked beside it to show that the flag touches the splash one
        // alone.
        remote->isSplashInterstitialAd = flag;
        AdsManager& m = start();
        runFor(2);
        EXPECT_EQ(m.isSplashAdLoaded(), flag);
        EXPECT_TRUE(m.isMainMenuAdLoaded());
        restart();
    }
}

TEST_F(AdsTest, ShowsRefuseOfflineAndDuringTheAdFreePeriod) {
    AdsManager& m = start();
    // Both networks must hold an ad first, or the missing shows below could be put down to nothing
    // being ready.
    runFor(3.5);
    ASSERT_TRUE(m.isSplashAdLoaded() && m.isOrvexInterstitialReady);
    AdsManager::isAdsRemovedByReward = true;
    m.ShowInterstitialAdSplash(InterstitialAdnetwork::AdmobInterstitial);
    m.ShowInterstitialAdMainMenu(InterstitialAdnetwork::OrvexVideoOrAdmobInterstitial);
    // The query answers false during the ad-free period, although the ready field was true just
    // before it began.
    EXPECT_FALSE(m.IsOrvexInterstitialLoaded());
    AdsManager::isAdsRemovedByReward = false;
    // No frame may run between this line and the call: Reachability still reports online, and the
    // next frame would raise the flag again.
    AdsManager::isNetConnected = false;  // as an offline frame leaves it
    m.ShowInterstitialAdSplash(InterstitialAdnetwork::AdmobInterstitial);
    // Gives a show that was wrongly let through time to reach the ledger, and lets a frame restore
    // isNetConnected for the call that must succeed.
    runFor(0.1);
    EXPECT_EQ(ledger(LedgerKind::Show), 0);
    m.ShowInterstitialAdMainMenu(InterstitialAdnetwork::OrvexVideoOrAdmobInterstitial);
    runFor(0.1);
    EXPECT_EQ(ledger(LedgerKind::Show, AdNetwork::VideoAds), 1) << "Orvex first when it is ready";
}

TEST_F(AdsTest, OrvexLoadersWaitWhileReadyAndAskAgainAfterAShowFailure) {
    // Loads still succeed and every interstitial show fails, so the ready flag is reached first
    // and then lost through the failure.
    sandbox().edit([](sdk::SandboxConfig& s) {
        s.at(AdNetwork::VideoAds, AdFormat::Interstitial).showFailRate = 1;
    });
    engine::LogCapture log;
    AdsManager& m = start();
    runFor(3.5);
    ASSERT_TRUE(m.isOrvexInterstitialReady && m.isOrvexRewardedReady);
    // Two requests: one for the interstitial and one for the rewarded video.
    const int requests = ledger(LedgerKind::Request, AdNetwork::VideoAds);
    EXPECT_EQ(requests, 2);
    // Three times the 3 s that is enough for a new request further down, so a loader that ignored
    // its ready flag would have asked by now.
    runFor(9);
    EXPECT_EQ(ledger(LedgerKind::Request, AdNetwork::VideoAds), requests) << "ready: no request";
    m.ShowInterstitialAd(InterstitialAdnetwork::OrvexInterstitial);
    runFor(0.2);
    // Both flags have to drop, as a ready flag left up would hold the loader back from asking
    // again.
    EXPECT_FALSE(m.isOrvexInterstitialReady || m.isOrvexInterstitialLoading);
    EXPECT_TRUE(log.contains("Error showing Ad Unit: Android_Interstitial"));
    runFor(3);
    // Goes from 2 to 3: the interstitial loader asks again, while the rewarded one still has its
    // ad and stays quiet.
    EXPECT_EQ(ledger(LedgerKind::Request, AdNetwork::VideoAds), requests + 1);
    EXPECT_TRUE(log.contains("Loading Orvex Ad: Android_Interstitial"));
}

TEST_F(AdsTest, WithoutAGameIdTheVideoNetworkNeverStarts) {
    // start() copies configure into the scene builder, so it has to be replaced before that call.
    configure = [](AdsManager& m) {
        ownIds(m);
        m.OrvexAdId = "";
    };
    start();
    // More than twice the 3.5 s in which the other tests see both Orvex ads ready.
    runFor(8);
    EXPECT_FALSE(sdk::videoads::Advertisement::isInitialized());
    EXPECT_EQ(ledger(LedgerKind::Request, AdNetwork::VideoAds), 0);
}

TEST_F(AdsTest, TheOrvexInterstitialLoaderRestsDuringTheAdFreePeriodTheRewardedOneDoesNot) {
    // Raised after SetUp, which clears it, and before start(), so the loaders meet it from their
    // first tick.
    AdsManager::isAdsRemovedByReward = true;
    AdsManager& m = start();
    runFor(6);
    EXPECT_FALSE(m.isOrvexInterstitialReady);
    EXPECT_TRUE(m.isOrvexRewardedReady);
    // Counted apart so that it can be taken from the network's total: 1 request in all, less 1
    // rewarded, leaves 0 for the other formats.
    const int rewarded = ledger(LedgerKind::Request, AdNetwork::MobileAds, AdFormat::Rewarded);
    EXPECT_EQ(rewarded, 1) << "the rewarded video loads during the period";
    EXPECT_EQ(ledger(LedgerKind::Request, AdNetwork::MobileAds) - rewarded, 0)
        << "no banner, rectangle or interstitial loads";
}

// The Facebook routine is started by nothing in the game; started here, its interstitial
// loads and the priority-2 chain shows it first.
TEST_F(AdsTest, TheFacebookRoutineLoadsItsInterstitialWhichLeadsThePriorityTwoChain) {
    engine::LogCapture log;
    AdsManager& m = startWithFacebook();
    runFor(3.5);
    ASSERT_TRUE(m.isFbInterstitialLoaded);
    EXPECT_TRUE(log.contains("Facebook Interstitial Ad Loaded."));
    // The AdMob interstitial has loaded by now as well, so Facebook wins here by its place in the
    // order and not for want of another ad.
    remote->adsPriority = 2;
    sandbox().ledger().clear();
    m.ShowInterstitialAdPriorityNewAds();
    runFor(2);
    EXPECT_EQ(ledger(LedgerKind::Show, AdNetwork::Audience), 1);
    EXPECT_EQ(ledger(LedgerKind::Show, AdNetwork::MobileAds), 0);
    EXPECT_TRUE(log.contains("Interstitial Ad Closed."));
    // After the close the closed flag stands until the reload finishes and raises the loaded flag,
    // so either one may be up at this moment.
    EXPECT_TRUE(m.isFbInterstititalClosed || m.isFbInterstitialLoaded);
    // The first load's request went with the cleared ledger, so this one is the reload.
    EXPECT_EQ(ledger(LedgerKind::Request, AdNetwork::Audience, AdFormat::Interstitial), 1)
        << "asked again at once after it closed";
}

// An AdMob ad that fails to open is spent like a closed one: logged at error level with the
// placement's text, the slot empties and a fresh request goes out at once.
TEST_F(AdsTest, AnInterstitialThatFailsToOpenIsLoggedAndAskedForAgain) {
    engine::LogCapture log;
    AdsManager& m = start();
    runFor(2);
    ASSERT_TRUE(m.isLoadingAdmobInterstitialMainMenu);
    // Changed after the ad has loaded; it affects the coming show and leaves the reload free to
    // succeed.
    sandbox().edit([](sdk::SandboxConfig& s) {
        s.at(AdNetwork::MobileAds, AdFormat::Interstitial).showFailRate = 1;
    });
    const int before = ledger(LedgerKind::Request, AdNetwork::MobileAds, AdFormat::Interstitial);
    m.ShowInterstitialAdMainMenu(InterstitialAdnetwork::AdmobInterstitial);
    runFor(0.2);
    // 0.2 s covers the failure but not the 0.5 s reload, so the slot is still null and the flag
    // down with the new request already out.
    EXPECT_EQ(m.admobInterstitialAdMainMenu, nullptr);
    EXPECT_FALSE(m.isLoadingAdmobInterstitialMainMenu);
    EXPECT_EQ(ledger(LedgerKind::Request, AdNetwork::MobileAds, AdFormat::Interstitial),
              before + 1);
    bool logged = false;
    for (const auto& line : log.lines())
        logged |= line.level == engine::LogLevel::Error &&
                  line.text.rfind(
                      "MainMenu Interstitial ad failed to open full screen content with error : ",
                      0) == 0;
    EXPECT_TRUE(logged);
    // A failure to open empties the slot and asks again as a close does, but must not be logged as
    // one.
    EXPECT_FALSE(log.contains("Interstitial MainMenu ad full screen content closed."));
    runFor(1);
    EXPECT_TRUE(m.isLoadingAdmobInterstitialMainMenu);
}

// How a Facebook interstitial ends decides its flags; either way the loader asks again at once.
TEST_F(AdsTest, AFacebookInterstitialEndingClosedOrDestroyedIsAskedForAgainAtOnce) {
    struct Case {
        sdk::ViewEnd end;
        const char* logged;
        const char* notLogged;
    };
    const Case cases[] = {
        {sdk::ViewEnd::Complete, "Interstitial Ad Closed.",
         "Interstitial activity destroyed without being closed first."},
        {sdk::ViewEnd::Unknown, "Interstitial activity destroyed without being closed first.",
         "Interstitial Ad Closed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(sdk::viewEndName(c.end));
        // The view's ending is set before start(), since restart() resets the sandbox after each
        // row.
        sandbox().edit([&](sdk::SandboxConfig& s) {
            s.at(AdNetwork::Audience, AdFormat::Interstitial).viewEnd = c.end;
        });
        engine::LogCapture log;
        AdsManager& m = startWithFacebook();
        runFor(3.5);
        ASSERT_TRUE(m.isFbInterstitialLoaded);
        m.ShowInterstitialAd(InterstitialAdnetwork::FacebookInterstitial);
        // The view takes 1 s, which leaves about 0.2 s of the 0.5 s reload. The checks below
        // therefore see a load under way and no ad yet.
        runFor(1.2);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_FALSE(log.contains(c.notLogged));
        EXPECT_EQ(m.isFbInterstititalClosed, c.end == sdk::ViewEnd::Complete);
        EXPECT_FALSE(m.isFbInterstitialLoaded);
        EXPECT_TRUE(m.isLoadingFacebookInterstitial) << "a new load is under way";
        // The ledger was not cleared, so this is the first load plus the reload.
        EXPECT_EQ(ledger(LedgerKind::Request, AdNetwork::Audience, AdFormat::Interstitial), 2);
        runFor(1);
        EXPECT_TRUE(m.isFbInterstitialLoaded);
        // A finished load lowers the closed flag again, whichever way the last view ended.
        EXPECT_FALSE(m.isFbInterstititalClosed);
        restart();
    }
}

// A Facebook load that fails is logged and asked for again at the loader's next tick; an
// empty placement id stops the loader for good.
TEST_F(AdsTest, TheFacebookInterstitialLoaderRetriesFailuresButNotAnEmptyId) {
    sandbox().edit([](sdk::SandboxConfig& s) {
        s.at(AdNetwork::Audience, AdFormat::Interstitial).fillRate = 0;
    });
    engine::LogCapture log;
    AdsManager& m = startWithFacebook();
    runFor(3.5);
    EXPECT_TRUE(log.contains("Facebook Interstitial Ad Failed To Load With Error: "));
    // With all three flags down nothing marks a load or an ad as present, and the next tick asks
    // again.
    EXPECT_FALSE(m.isFbInterstitialLoaded || m.isLoadingFacebookInterstitial ||
                 m.isFbInterstititalClosed);
    runFor(3);
    EXPECT_EQ(ledger(LedgerKind::Request, AdNetwork::Audience, AdFormat::Interstitial), 2);
    // Puts the fill rate back and empties the ledger, so the 0 requests expected at the end belong
    // to the second half. The manager behind m is gone after this call.
    restart();

    configure = [](AdsManager& manager) {
        ownIds(manager);
        manager.fbInterstitialId = "";
    };
    engine::LogCapture emptyLog;
    AdsManager& empty = startWithFacebook();
    runFor(12);
    // Exactly one line in 12 s: a loader still running would have logged it again at its later
    // ticks.
    EXPECT_EQ(emptyLog.count("Facebook Interstitial Id Can't Be Empty.."), 1u);
    // Raised with no request out, so here the flag marks the stopped loader and not a pending
    // load.
    EXPECT_TRUE(empty.isLoadingFacebookInterstitial);
    EXPECT_EQ(ledger(LedgerKind::Request, AdNetwork::Audience, AdFormat::Interstitial), 0);
}

}  // namespace
