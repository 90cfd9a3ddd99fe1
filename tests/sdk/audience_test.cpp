// The audience network client: rectangle, interstitial and rewarded video.

#include "sdk/audience/ad_view.h"
#include "sdk/audience/audience_network_ads.h"
#include "sdk/audience/interstitial_ad.h"
#include "sdk/audience/rewarded_video_ad.h"
#include "sdk_fixture.h"
#include "tests/param_names.h"

namespace {

using namespace sdk::audience;
using sdk::AdFormat;
using sdk::AdNetwork;
using sdktest::SandboxTest;

// Runs the audience network's ad objects against the sandbox. A test registers an ad with an
// entity, hooks its callbacks to record, loads it, and moves game time on until the load and the
// view are over. The order of the recorded words is then compared with what the network promises.
// An ad needs its entity: a load without one fails, and callbacks stop once the entity is gone or
// the ad is disposed.
class AudienceTest : public SandboxTest {
  protected:
    sdktest::SceneHost host;
    // Must stay below host: members are initialised in the order of their declaration, and this
    // one is created through host.
    engine::Entity& manager = host.object("AdsManager");

    void SetUp() override {
        // The base runs first, so the times set next come on top of its setup.
        SandboxTest::SetUp();
        // A load takes 0.5 and a view lasts 1, hence the runFor(0.5) and runFor(1.1) in the tests.
        setTimes(0.5, 1);
    }
    // Each callback adds one short word, so comparing a single list checks which callbacks ran,
    // how often and in what order. They refer to the fixture's record, which outlives ads made
    // inside a test.
    void watch(RewardedVideoAd& ad) {
        ad.RewardedVideoAdDidLoad = [&] { record.add("loaded"); };
        ad.RewardedVideoAdDidFailWithError = [&](const std::string& e) {
            record.add("failed: " + e);
        };
        ad.RewardedVideoAdWillLogImpression = [&] { record.add("impression"); };
        ad.RewardedVideoAdComplete = [&] { record.add("complete"); };
        ad.RewardedVideoAdDidClose = [&] { record.add("closed"); };
        ad.RewardedVideoAdActivityDestroyed = [&] { record.add("destroyed"); };
    }
};

TEST_F(AudienceTest, InitializeReportsItselfInitialisedAfterItsLatency) {
    AudienceNetworkAds::Initialize();
    // Initialising only starts the work; the flag turns true when the latency has passed.
    EXPECT_FALSE(AudienceNetworkAds::IsInitialized());
    runFor(0.5);
    EXPECT_TRUE(AudienceNetworkAds::IsInitialized());
}

TEST_F(AudienceTest, TheRectangleIsFullWidthAndTwoHundredFiftyHighWhereItIsShown) {
    AdView view("fb-rect", AdSize::RECTANGLE_HEIGHT_250);
    view.Register(manager);
    view.AdViewDidLoad = [&] { record.add("loaded"); };
    EXPECT_FALSE(view.Show(AdPosition::TOP)) << "nothing to show before it loads";
    view.LoadAd();
    runFor(0.5);
    EXPECT_TRUE(record.has("loaded"));
    EXPECT_FALSE(sandbox().screen().isShowing(AdNetwork::Audience, AdFormat::Rectangle))
        << "hidden until shown";
    EXPECT_TRUE(view.Show(AdPosition::TOP));
    auto on = sandbox().screen().visibleBanners(800, 400);
    ASSERT_EQ(on.size(), 1u);
    EXPECT_EQ(on[0].rect.width, 800);
    EXPECT_EQ(on[0].rect.height, 250);
    EXPECT_EQ(on[0].rect.y, 0);
    // Showing it again with a number moves the view to that distance from the top. No reload is
    // needed.
    EXPECT_TRUE(view.Show(60.0));
    EXPECT_EQ(sandbox().screen().visibleBanners(800, 400)[0].rect.y, 60);
    view.Dispose();
    EXPECT_FALSE(sandbox().screen().isShowing(AdNetwork::Audience, std::nullopt));
}

TEST_F(AudienceTest, ALoadBeforeRegisteringFailsWithAText) {
    InterstitialAd ad("fb-inter");
    std::string error;
    ad.InterstitialAdDidFailWithError = [&](const std::string& e) { error = e; };
    ad.LoadAd();
    // The failure comes through the callback, not from LoadAd itself, and one tick is enough
    // because no latency applies.
    tick();
    EXPECT_NE(error.find("before it was registered"), std::string::npos) << error;
    EXPECT_FALSE(ad.IsValid());
}

TEST_F(AudienceTest, AnInterstitialLoadsShowsClosesAndItsActivityEnds) {
    InterstitialAd ad("fb-inter");
    ad.Register(manager);
    ad.InterstitialAdDidLoad = [&] { record.add("loaded"); };
    ad.InterstitialAdWillLogImpression = [&] { record.add("impression"); };
    ad.InterstitialAdDidClose = [&] { record.add("closed"); };
    ad.InterstitialAdActivityDestroyed = [&] { record.add("destroyed"); };
    ad.LoadAd();
    runFor(0.5);
    ASSERT_TRUE(ad.IsValid());
    ASSERT_TRUE(ad.Show());
    // Showing uses up the loaded ad, so it is no longer valid and a second Show is refused until
    // another load.
    EXPECT_FALSE(ad.IsValid());
    EXPECT_FALSE(ad.Show());
    // Slightly more than the view length of 1, so the close and the end of the activity are both
    // in.
    runFor(1.1);
    EXPECT_EQ(record.lines(),
              (std::vector<std::string>{"loaded", "impression", "closed", "destroyed"}));
    EXPECT_EQ(sandbox().ledger().count(sdk::LedgerKind::Reward), 0)
        << "an interstitial pays nothing";
    EXPECT_TRUE(record.noneOn(testThread));
}

struct EndCase {
    sdk::ViewEnd end;
    std::vector<std::string> after;  // what follows the impression
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << sdk::viewEndName(c.end);
}

class AudienceRewardedEnd : public AudienceTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AudienceRewardedEnd, HowTheViewEndsDecidesCompleteAndClose) {
    // GetParam is static in GoogleTest, so the lambda can call it without capturing anything.
    setBehaviour(AdNetwork::Audience, AdFormat::Rewarded,
                 [](sdk::FormatBehaviour& f) { f.viewEnd = GetParam().end; });
    RewardedVideoAd ad("fb-rewarded");
    ad.Register(manager);
    watch(ad);
    ad.LoadAd();
    runFor(0.5);
    ASSERT_TRUE(ad.Show());
    runFor(1.1);
    // The first two words are the same for every ending; only what follows the impression comes
    // from the case.
    std::vector<std::string> want{"loaded", "impression"};
    want.insert(want.end(), GetParam().after.begin(), GetParam().after.end());
    EXPECT_EQ(record.lines(), want);
    // The reward depends on a complete view alone. A skipped or unknown ending records none.
    EXPECT_EQ(sandbox().ledger().count(sdk::LedgerKind::Reward),
              GetParam().end == sdk::ViewEnd::Complete ? 1 : 0);
}

// "destroyed" is the one callback that follows in all three cases. After an unknown ending neither
// complete nor closed arrives, so code that waits for the close alone would wait forever.
INSTANTIATE_TEST_SUITE_P(Ends, AudienceRewardedEnd,
                         ::testing::Values(EndCase{sdk::ViewEnd::Complete,
                                                   {"complete", "closed", "destroyed"}},
                                           EndCase{sdk::ViewEnd::Skip, {"closed", "destroyed"}},
                                           EndCase{sdk::ViewEnd::Unknown, {"destroyed"}}),
                         paramnames::printed);

TEST_F(AudienceTest, CallbacksStopWhenTheRegisteredObjectIsGone) {
    RewardedVideoAd ad("fb-rewarded");
    // A separate entity, so that destroying it leaves the shared manager alone.
    engine::Entity& holder = host.object("Holder");
    ad.Register(holder);
    watch(ad);
    ad.LoadAd();
    // The load is still on its way here, since it needs 0.5. Running for 1 afterwards passes the
    // moment when "loaded" would have come.
    host.engine.destroy(holder);
    host.frame();  // destroys happen at the end of the frame
    runFor(1);
    EXPECT_TRUE(record.lines().empty());
}

TEST_F(AudienceTest, NoFillReportsTheNetworksText) {
    // A rate of 0 makes the refusal certain. It arrives after the same latency as a successful
    // load.
    setBehaviour(AdNetwork::Audience, AdFormat::Rewarded,
                 [](sdk::FormatBehaviour& f) { f.fillRate = 0; });
    RewardedVideoAd ad("fb-rewarded");
    ad.Register(manager);
    watch(ad);
    ad.LoadAd();
    runFor(0.5);
    EXPECT_EQ(record.lines(), (std::vector<std::string>{"failed: No fill"}));
}

TEST_F(AudienceTest, ADisposedAdIsSilent) {
    auto ad = std::make_unique<InterstitialAd>("fb-inter");
    ad->Register(manager);
    ad->InterstitialAdDidLoad = [&] { record.add("loaded"); };
    ad->LoadAd();
    ad->Dispose();
    EXPECT_TRUE(ad->IsDisposed());
    // The object goes away with its load still pending, so the delivery due at 0.5 has to be
    // dropped without reaching it.
    ad.reset();
    runFor(1);
    EXPECT_TRUE(record.lines().empty());
}

}  // namespace
