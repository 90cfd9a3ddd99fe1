// Interstitial, rewarded, app-open and native ads of the mobile ads client.

#include "sdk/mobileads/app_open_ad.h"
#include "sdk/mobileads/interstitial_ad.h"
#include "sdk/mobileads/native_ad.h"
#include "sdk/mobileads/rewarded_ad.h"
#include "sdk/mobileads/test_units.h"
#include "sdk_fixture.h"

namespace {

using namespace sdk::mobileads;
using sdk::AdFormat;
using sdk::AdNetwork;
using sdk::LedgerKind;
using sdktest::SandboxTest;

// Takes the full-screen and native formats through load, show and close on the sandbox's clock.
// The load helpers start a request, advance time by its half second and hand back the ad, or null
// when the load failed. watch then writes the ad's events to the shared record, whose order the
// tests compare. Show makes an ad used up at once, while its events arrive only as time advances,
// so a tick or a wait has to come between Show and the checks on them. A view lasts one second.
class FullScreenTest : public SandboxTest {
  protected:
    void SetUp() override {
        SandboxTest::SetUp();
        setTimes(0.5, 1);
    }
    // A template because it needs only the five event names and no common base class. The handlers
    // refer to the fixture's record, so call this once per ad; a second call would write each
    // event twice.
    template <class Ad>
    void watch(Ad& ad) {
        ad.OnAdFullScreenContentOpened += [&] { record.add("opened"); };
        ad.OnAdImpressionRecorded += [&] { record.add("impression"); };
        ad.OnAdClicked += [&] { record.add("clicked"); };
        ad.OnAdFullScreenContentClosed += [&] { record.add("closed"); };
        ad.OnAdFullScreenContentFailed +=
            [&](const AdError& e) { record.add("failed: " + e.GetMessage()); };
    }
    // Also records the outcome, so "load ok" or "load failed: ..." comes ahead of the ad's own
    // events in the tests that compare whole lists.
    std::shared_ptr<InterstitialAd> loadInterstitial(
        const std::string& unit = TestUnits::Interstitial) {
        std::shared_ptr<InterstitialAd> out;
        InterstitialAd::Load(
            unit, AdRequest().AddKeyword("orvex-admob"),
            [&](std::shared_ptr<InterstitialAd> ad, std::optional<LoadAdError> error) {
                record.add(error ? "load failed: " + error->GetMessage() : "load ok");
                out = std::move(ad);
            });
        // The callback writes to a local through a reference, so the answer has to arrive during
        // this wait and before the function returns.
        runFor(0.5);
        return out;
    }
    // Unlike the interstitial helper it records nothing and drops the error; a failed load shows
    // only as a null result.
    std::shared_ptr<RewardedAd> loadRewarded() {
        std::shared_ptr<RewardedAd> out;
        RewardedAd::Load(TestUnits::Rewarded, AdRequest(),
                         [&](std::shared_ptr<RewardedAd> ad, std::optional<LoadAdError>) {
                             out = std::move(ad);
                         });
        runFor(0.5);
        return out;
    }
};

TEST_F(FullScreenTest, AnInterstitialLoadsShowsAndReportsItsEventsInOrder) {
    auto ad = loadInterstitial();
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->GetResponseInfo().IsTestAd());
    EXPECT_NE(ad->GetResponseInfo().ToString().find("orvex-admob"), std::string::npos);
    EXPECT_TRUE(ad->CanShowAd());
    watch(*ad);
    ad->Show();
    // Checked before any time has passed: the ad is spent by the call to Show itself, not by its
    // opened event.
    EXPECT_FALSE(ad->CanShowAd());
    tick();
    EXPECT_TRUE(sandbox().screen().isShowing(AdNetwork::MobileAds, AdFormat::Interstitial));
    runFor(1);
    EXPECT_EQ(record.lines(),
              (std::vector<std::string>{"load ok", "opened", "impression", "closed"}));
    // No format given means any format, so nothing of this network may be left on screen.
    EXPECT_FALSE(sandbox().screen().isShowing(AdNetwork::MobileAds, std::nullopt));
    EXPECT_EQ(
        sandbox().ledger().count(LedgerKind::Show, AdNetwork::MobileAds, AdFormat::Interstitial),
        1);
    EXPECT_EQ(
        sandbox().ledger().count(LedgerKind::Close, AdNetwork::MobileAds, AdFormat::Interstitial),
        1);
    EXPECT_TRUE(record.noneOn(testThread));
}

TEST_F(FullScreenTest, AShownAdCannotBeShownAgain) {
    auto ad = loadInterstitial();
    ASSERT_TRUE(ad);
    watch(*ad);
    ad->Show();
    // Waits past the one-second view. Without it the second Show would meet an ad that is still
    // open and might be refused for that reason instead.
    runFor(1.1);
    ad->Show();
    tick();
    EXPECT_EQ(record.lines().back(), "failed: The ad has already been shown.");
    // The refused attempt must not be counted as a show.
    EXPECT_EQ(sandbox().ledger().count(LedgerKind::Show), 1);
}

TEST_F(FullScreenTest, OnlyOneFullScreenAdIsOpenAtATime) {
    auto first = loadInterstitial();
    auto second = loadInterstitial();
    ASSERT_TRUE(first && second);
    // Only the second ad is watched, so the last line can come only from its refusal and not from
    // the events of the first.
    watch(*second);
    first->Show();
    second->Show();
    tick();
    EXPECT_EQ(record.lines().back(), "failed: Another full-screen ad is already showing.");
}

TEST_F(FullScreenTest, ANetworkThatFailsToShowReportsFailedToOpen) {
    // A rate of 1 makes the failure certain. The fill rate is left alone, so the ad still loads
    // and the error belongs to the showing.
    setBehaviour(AdNetwork::MobileAds, AdFormat::Interstitial, [](sdk::FormatBehaviour& f) {
        f.showFailRate = 1;
        f.showError = {0, "Internal error."};
    });
    auto ad = loadInterstitial();
    ASSERT_TRUE(ad);
    watch(*ad);
    ad->Show();
    tick();
    EXPECT_EQ(record.lines().back(), "failed: Internal error.");
    // A failed show must not keep the full-screen place occupied, as that would block the next ad.
    EXPECT_FALSE(sandbox().screen().fullScreen().has_value());
}

TEST_F(FullScreenTest, NoFillGivesNoAdAndTheError) {
    setBehaviour(AdNetwork::MobileAds, AdFormat::Interstitial,
                 [](sdk::FormatBehaviour& f) { f.fillRate = 0; });
    EXPECT_FALSE(loadInterstitial());
    EXPECT_EQ(record.lines(), (std::vector<std::string>{"load failed: No fill."}));
}

TEST_F(FullScreenTest, AnEmptyUnitIdIsAnInvalidRequest) {
    EXPECT_FALSE(loadInterstitial(""));
    EXPECT_EQ(record.lines(),
              (std::vector<std::string>{"load failed: Invalid request: the ad unit id is empty."}));
}

TEST_F(FullScreenTest, ARewardIsEarnedBeforeClosedOnlyWhenTheViewCompletes) {
    for (sdk::ViewEnd end : {sdk::ViewEnd::Complete, sdk::ViewEnd::Skip}) {
        setBehaviour(AdNetwork::MobileAds, AdFormat::Rewarded,
                     [end](sdk::FormatBehaviour& f) { f.viewEnd = end; });
        // A fresh record and a fresh ad for each pass: an ad can be shown once, and lines from the
        // completed view would hide a missing difference in the skipped one.
        sdktest::Record seen;
        auto ad = loadRewarded();
        ASSERT_TRUE(ad);
        ad->OnAdFullScreenContentClosed += [&] { seen.add("closed"); };
        ad->Show([&](const Reward& r) { seen.add("earned " + r.Type); });
        runFor(1.1);
        const std::vector<std::string> want =
            end == sdk::ViewEnd::Complete ? std::vector<std::string>{"earned coins", "closed"}
                                          : std::vector<std::string>{"closed"};
        EXPECT_EQ(seen.lines(), want) << sdk::viewEndName(end);
    }
    // Counted over both passes, so exactly one reward means the skipped view gave none in the
    // ledger either.
    EXPECT_EQ(
        sandbox().ledger().count(LedgerKind::Reward, AdNetwork::MobileAds, AdFormat::Rewarded), 1);
}

TEST_F(FullScreenTest, ClicksAreReportedWhenThePlayerClicks) {
    // At a rate of 1 the click is certain, so the test does not depend on chance.
    setBehaviour(AdNetwork::MobileAds, AdFormat::Interstitial,
                 [](sdk::FormatBehaviour& f) { f.clickRate = 1; });
    auto ad = loadInterstitial();
    ASSERT_TRUE(ad);
    watch(*ad);
    ad->Show();
    tick();
    EXPECT_TRUE(record.has("clicked"));
}

TEST_F(FullScreenTest, ADestroyedAdReportsNothingMore) {
    auto ad = loadInterstitial();
    ASSERT_TRUE(ad);
    watch(*ad);
    ad->Show();
    // Destroyed before any tick, so even the opened event is still to come and must be dropped.
    // The one line left is from the load.
    ad->Destroy();
    runFor(1.1);
    EXPECT_EQ(record.lines(), (std::vector<std::string>{"load ok"}));
    EXPECT_FALSE(ad->CanShowAd());
}

TEST_F(FullScreenTest, AnAppOpenAdKeepsItsOrientationAndShowsLikeTheOthers) {
    std::shared_ptr<AppOpenAd> ad;
    AppOpenAd::Load(
        TestUnits::AppOpen, ScreenOrientation::Landscape, AdRequest(),
        [&](std::shared_ptr<AppOpenAd> a, std::optional<LoadAdError>) { ad = std::move(a); });
    runFor(0.5);
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->Orientation(), ScreenOrientation::Landscape);
    watch(*ad);
    ad->Show();
    tick();
    EXPECT_TRUE(sandbox().screen().isShowing(AdNetwork::MobileAds, AdFormat::AppOpen));
    runFor(1);
    // There is no load line here because this test's own callback stores the ad without recording.
    EXPECT_EQ(record.lines(), (std::vector<std::string>{"opened", "impression", "closed"}));
}

TEST_F(FullScreenTest, ANativeAdIsOnScreenWhileItsRegisteredObjectIsActive) {
    // Declared before the ad, so it is destroyed after it, and the panel the ad was registered
    // with is still there when the ad goes.
    sdktest::SceneHost host;
    std::shared_ptr<NativeAd> ad;
    NativeAd::Load(
        "native-unit", AdRequest(),
        [&](std::shared_ptr<NativeAd> a, std::optional<LoadAdError>) { ad = std::move(a); });
    runFor(0.5);
    ASSERT_TRUE(ad);
    EXPECT_FALSE(ad->GetHeadlineText().empty());
    EXPECT_FALSE(ad->GetCallToActionText().empty());
    EXPECT_TRUE(ad->GetIconTexture().valid());
    EXPECT_TRUE(ad->GetAdChoicesLogoTexture().valid());
    ad->OnAdImpressionRecorded += [&] { record.add("impression"); };
    engine::Entity& panel = host.object("NativePanel");
    // A loaded native ad draws nothing by itself; it counts as showing only once a scene object is
    // registered.
    EXPECT_FALSE(sandbox().screen().isShowing(AdNetwork::MobileAds, AdFormat::Native));
    ASSERT_TRUE(ad->RegisterBodyTextGameObject(panel));
    tick();
    EXPECT_TRUE(record.has("impression"));
    EXPECT_TRUE(sandbox().screen().isShowing(AdNetwork::MobileAds, AdFormat::Native));
    // There is no tick before the check, so the screen has to follow the object's active state at
    // once.
    panel.setActive(false);
    EXPECT_FALSE(sandbox().screen().isShowing(AdNetwork::MobileAds, AdFormat::Native));
    // Made active again first, so that the ad's absence after Destroy is due to Destroy and not to
    // a hidden panel.
    panel.setActive(true);
    ad->Destroy();
    EXPECT_FALSE(sandbox().screen().isShowing(AdNetwork::MobileAds, AdFormat::Native));
    // Registration reports failure by returning false, here because the ad has been destroyed.
    EXPECT_FALSE(ad->RegisterBodyTextGameObject(panel));
}

TEST(TestUnits, ThePublicTestIdsAreTestAdsOfTheirFormat) {
    EXPECT_TRUE(TestUnits::isTestUnit(TestUnits::Banner));
    EXPECT_FALSE(TestUnits::isTestUnit("ca-app-pub-1234567890123456/1111111111"));
    EXPECT_EQ(TestUnits::formatOf(TestUnits::Rewarded), AdFormat::Rewarded);
    // An empty refusal means the unit is accepted. Banner and rectangle share a test unit, an id
    // that is not a test unit is let through, and a test unit of another format gives a reason.
    EXPECT_TRUE(TestUnits::refusal(TestUnits::Banner, AdFormat::Rectangle).empty());
    EXPECT_TRUE(TestUnits::refusal("my-own-unit", AdFormat::Native).empty());
    EXPECT_FALSE(TestUnits::refusal(TestUnits::AppOpen, AdFormat::Interstitial).empty());
}

}  // namespace
