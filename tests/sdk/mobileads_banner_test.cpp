// Banner views of the mobile ads client.

#include "sdk/mobileads/banner_view.h"
#include "sdk/mobileads/mobile_ads.h"
#include "sdk/mobileads/test_units.h"
#include "sdk_fixture.h"

namespace {

using namespace sdk::mobileads;
using sdk::AdFormat;
using sdk::AdNetwork;
using sdktest::SandboxTest;

// Drives banner views through load, show, hide, move and destroy against the ad sandbox. The tests
// start a load, advance the sandbox's time with tick or runFor, and then look at three places: the
// callbacks written to the record, the banners on the sandbox's screen and the ledger's counts.
// Time moves only by those calls, so a test can stop just before or just after an answer is due.
// Loads take the half second set in SetUp, and the waits in the tests are measured against it.
class BannerViewTest : public SandboxTest {
  protected:
    void SetUp() override {
        SandboxTest::SetUp();
        setTimes(0.5, 1);
    }
    bool showing(AdFormat f = AdFormat::Banner) {
        return sandbox().screen().isShowing(AdNetwork::MobileAds, f);
    }
};

TEST_F(BannerViewTest, InitializeCompletesOnTheWorkerAfterItsLatency) {
    EXPECT_FALSE(MobileAds::IsInitialized());
    MobileAds::Initialize([&](const InitializationStatus& status) {
        record.add("initialised " + std::to_string(status.getAdapterStatusMap().size()));
    });
    // Stops at 0.4 s and then at 0.5 s, so the flag has to turn exactly when the latency has
    // passed and neither sooner nor a step later.
    tick(0.4);
    EXPECT_FALSE(MobileAds::IsInitialized());
    tick(0.1);
    EXPECT_TRUE(MobileAds::IsInitialized());
    EXPECT_EQ(record.lines(), (std::vector<std::string>{"initialised 1"}));
    EXPECT_TRUE(record.noneOn(testThread));
}

TEST_F(BannerViewTest, ALoadedBannerShowsWhereItWasPutUnlessHidden) {
    BannerView banner(TestUnits::Banner, AdSize::Banner(), AdPosition::Bottom);
    banner.OnBannerAdLoaded += [&] { record.add("loaded"); };
    banner.LoadAd(AdRequest());
    EXPECT_FALSE(showing());
    runFor(0.5);
    EXPECT_TRUE(record.has("loaded"));
    EXPECT_TRUE(banner.IsLoaded());
    ASSERT_TRUE(showing());
    auto on = sandbox().screen().visibleBanners(800, 400);
    ASSERT_EQ(on.size(), 1u);
    // The screen is 800 by 400 with y growing downwards, so a banner 50 high at the bottom starts
    // at 400 - 50 = 350.
    EXPECT_EQ(on[0].rect.y, 350);
    EXPECT_TRUE(on[0].state.test);

    banner.Hide();
    EXPECT_FALSE(showing());
    // Moved while hidden: the new position has to be kept and used by the next Show.
    banner.SetPosition(AdPosition::TopRight);
    banner.Show();
    on = sandbox().screen().visibleBanners(800, 400);
    ASSERT_EQ(on.size(), 1u);
    // A banner 320 wide against the right edge starts at 800 - 320 = 480.
    EXPECT_EQ(on[0].rect.x, 480);
    EXPECT_EQ(on[0].rect.y, 0);
    EXPECT_EQ(banner.GetPosition(), AdPosition::TopRight);
}

TEST_F(BannerViewTest, AHiddenViewLoadsWithoutShowing) {
    BannerView banner("unit-menu", AdSize::SmartBanner(), AdPosition::Bottom);
    banner.LoadAd(AdRequest());
    // Hidden after the load began but before its answer, so the arriving ad must respect the
    // hidden state and not put itself on screen.
    banner.Hide();
    runFor(1);
    EXPECT_TRUE(banner.IsLoaded());
    EXPECT_FALSE(showing());
}

TEST_F(BannerViewTest, EveryPairOfHandlersRunsOnALoadAndOnAFailure) {
    BannerView banner("unit", AdSize::AnchoredAdaptive(AdSize::FullWidth), AdPosition::Bottom);
    for (const char* who : {"first", "second"}) {
        // who is captured by value because the loop variable is gone by the time the handler runs;
        // the record is a fixture member and outlives the view.
        banner.OnBannerAdLoaded += [&, who] { record.add(std::string(who) + " loaded"); };
        banner.OnBannerAdLoadFailed += [&, who](const LoadAdError& e) {
            record.add(std::string(who) + " failed " + std::to_string(e.GetCode()));
        };
    }
    banner.LoadAd(AdRequest());
    runFor(0.5);
    // Handlers run in the order they were added.
    EXPECT_EQ(record.lines(), (std::vector<std::string>{"first loaded", "second loaded"}));

    setBehaviour(AdNetwork::MobileAds, AdFormat::Banner,
                 [](sdk::FormatBehaviour& f) { f.fillRate = 0; });
    banner.LoadAd(AdRequest());
    runFor(0.5);
    // Two lines from the first load and two from the failed one; a handler called twice or left
    // out would change the sum.
    EXPECT_EQ(record.lines().size(), 4u);
    EXPECT_TRUE(record.has("first failed 3"));
    EXPECT_TRUE(record.has("second failed 3"));
    EXPECT_TRUE(banner.IsLoaded()) << "a failed refresh keeps the ad it had";
}

TEST_F(BannerViewTest, NoFillGivesTheNetworksErrorWithItsText) {
    setBehaviour(AdNetwork::MobileAds, AdFormat::Banner,
                 [](sdk::FormatBehaviour& f) { f.fillRate = 0; });
    BannerView banner("unit", AdSize::Banner(), AdPosition::Top);
    std::string text;
    banner.OnBannerAdLoadFailed += [&](const LoadAdError& e) { text = e.ToString(); };
    banner.LoadAd(AdRequest());
    runFor(0.5);
    EXPECT_EQ(text, "Code: 3, Message: No fill., Domain: sdk.mobileads");
    EXPECT_FALSE(showing());
    // The miss must also be in the ledger, once, under the same network and format.
    EXPECT_EQ(
        sandbox().ledger().count(sdk::LedgerKind::NoFill, AdNetwork::MobileAds, AdFormat::Banner),
        1);
}

TEST_F(BannerViewTest, AMediumRectangleIsARectangleOfThreeHundredByTwoFifty) {
    BannerView rect(TestUnits::Banner, AdSize::MediumRectangle(), AdPosition::TopLeft);
    rect.LoadAd(AdRequest());
    runFor(0.5);
    // The unit id is the same one the plain banner uses, so it is the size that makes this view
    // count as a rectangle.
    EXPECT_TRUE(showing(AdFormat::Rectangle));
    EXPECT_FALSE(showing(AdFormat::Banner));
    auto on = sandbox().screen().visibleBanners(800, 400);
    ASSERT_EQ(on.size(), 1u);
    EXPECT_EQ(on[0].rect.width, 300);
    EXPECT_EQ(on[0].rect.height, 250);
}

TEST_F(BannerViewTest, DestroyTakesTheViewAwayAndSilencesAPendingLoad) {
    // Held by pointer so that the destructor can be run inside the test, after Destroy has already
    // been called.
    auto banner = std::make_unique<BannerView>("unit", AdSize::Banner(), AdPosition::Bottom);
    banner->OnBannerAdLoaded += [&] { record.add("loaded"); };
    banner->LoadAd(AdRequest());
    banner->Destroy();
    EXPECT_TRUE(banner->IsDestroyed());
    // Calls on a destroyed view must do nothing. The wait that follows is twice the load time, so
    // an answer to either load would have shown up.
    banner->Show();
    banner->LoadAd(AdRequest());
    runFor(1);
    EXPECT_TRUE(record.lines().empty());
    EXPECT_FALSE(showing());
    banner.reset();  // destroying twice is harmless
}

TEST_F(BannerViewTest, ALaterLoadReplacesTheAnswerOfAnEarlierOne) {
    BannerView banner("unit", AdSize::Banner(), AdPosition::Bottom);
    banner.OnBannerAdLoaded += [&] { record.add("loaded"); };
    banner.LoadAd(AdRequest());
    // The first load is due at 0.5 s and the second, begun at 0.3 s, at 0.8 s. At 0.6 s the first
    // answer would have arrived had it not been replaced, and at 0.9 s only the second has.
    tick(0.3);
    banner.LoadAd(AdRequest());
    runFor(0.3);
    EXPECT_TRUE(record.lines().empty()) << "the first answer is superseded";
    runFor(0.3);
    EXPECT_EQ(record.lines().size(), 1u);
}

TEST_F(BannerViewTest, AShownBannerRecordsOneImpression) {
    BannerView banner("unit", AdSize::Banner(), AdPosition::Bottom);
    banner.OnAdImpressionRecorded += [&] { record.add("impression"); };
    banner.LoadAd(AdRequest());
    banner.Hide();
    // The ad is loaded but hidden here, and loading alone must not count as an impression.
    runFor(1);
    EXPECT_TRUE(record.lines().empty());
    banner.Show();
    // Hiding and showing the same ad again must not count a second time.
    banner.Hide();
    banner.Show();
    tick();
    EXPECT_EQ(record.lines(), (std::vector<std::string>{"impression"}));
}

TEST_F(BannerViewTest, ATestIdOfAnotherFormatIsAnInvalidRequest) {
    BannerView banner(TestUnits::Interstitial, AdSize::Banner(), AdPosition::Bottom);
    // Starts at a value no expected error uses, so a handler that was not called is told apart
    // from code 1, the invalid request.
    int code = -1;
    banner.OnBannerAdLoadFailed += [&](const LoadAdError& e) { code = e.GetCode(); };
    banner.LoadAd(AdRequest());
    runFor(0.5);
    EXPECT_EQ(code, 1);
}

}  // namespace
