// The app-open ad and the small ad components a scene carries: the splash banner, the native
// ad filler, the gameplay banner starter, the menu-banner holder and the rectangle-free panel.

#include "ads_fixture.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/platform/app_state.h"
#include "engine/ui/graphic.h"
#include "game/ads/AdmobBanner.h"
#include "game/ads/AdoptiveAd.h"
#include "game/ads/AdsCalling.h"
#include "game/ads/AdsControlPanel.h"
#include "game/ads/NativeAdManager.h"
#include "sdk/mobileads/banner_view.h"
#include "sdk/mobileads/native_ad.h"

using namespace adstest;
using game::AdmobBanner;
using sdk::AdFormat;
using sdk::AdNetwork;
using sdk::LedgerKind;

namespace {

class ComponentsTest : public AdsTest {
  protected:
    // Captures from before the manager starts, so the start-up lines can be checked too.
    engine::LogCapture log;

    template <class C>
    C& add(const std::string& name) {
        // Components go into the manager's own scene, each on a new entity, so switching that
        // entity off affects nothing else.
        return manager().entity().scene().createEntity(name).template addComponent<C>();
    }
    int appOpenShows() { return ledger(LedgerKind::Show, AdNetwork::MobileAds, AdFormat::AppOpen); }
};

TEST_F(ComponentsTest, WithRemoteAppOpenOffNothingLoadsAndFocusChangesAreNotFollowed) {
    // Taken before start(), so the later comparison holds whatever else has subscribed already.
    const int subscribers = engine::AppStateEvents::subscriberCount();
    start();
    runFor(3);
    EXPECT_TRUE(requestedUnits(AdFormat::AppOpen).empty());
    EXPECT_EQ(engine::AppStateEvents::subscriberCount(), subscribers);
    engine::AppStateEvents::raise(engine::AppState::Foreground);
    // A frame passes before the log is read, so a handler that answers on the next frame would be
    // noticed as well.
    frame();
    EXPECT_FALSE(log.contains("App State is"));
}

TEST_F(ComponentsTest, WithRemoteAppOpenOnTheFirstAdShowsAtOnceAndLaterOnesWaitForTheForeground) {
    remote->appopenads = true;
    AdsManager& m = start();
    runFor(1.2);  // AdMob starts, the app-open ad loads and shows
    EXPECT_EQ(requestedUnits(AdFormat::AppOpen), (std::vector<std::string>{"appopen"}));
    EXPECT_EQ(appOpenShows(), 1);
    EXPECT_TRUE(m.isShowingAppOpenAd);
    EXPECT_FALSE(m.once);

    engine::AppStateEvents::raise(engine::AppState::Foreground);  // while it is on screen
    runFor(0.5);
    // Coming to the foreground does not put a second ad over the one on screen.
    EXPECT_EQ(appOpenShows(), 1);
    runFor(1.5);  // dismissed, and the next one loads
    EXPECT_FALSE(m.isShowingAppOpenAd);
    EXPECT_TRUE(log.contains("Closed app open ad"));
    // Closing the first ad sends the next request at once. Two requests against one show mean that
    // the second ad is held until the app comes back.
    EXPECT_EQ(requestedUnits(AdFormat::AppOpen).size(), 2u);
    ASSERT_TRUE(m.appOpenAd);
    EXPECT_EQ(appOpenShows(), 1) << "a second ad never shows by itself";

    // Going to the background is logged but shows nothing, even with an ad ready; only the return
    // to the foreground uses it up.
    engine::AppStateEvents::raise(engine::AppState::Background);
    frame();
    EXPECT_TRUE(log.contains("App State is Background"));
    EXPECT_EQ(appOpenShows(), 1);
    engine::AppStateEvents::raise(engine::AppState::Foreground);
    runFor(0.2);
    EXPECT_TRUE(log.contains("App State is Foreground"));
    EXPECT_EQ(appOpenShows(), 2);
}

TEST_F(ComponentsTest, TheSplashBannerSitsWhereItsPositionSaysAndTakesTheTestIdInTestMode) {
    using P = AdmobBanner::BannerPos;
    using S = sdk::ScreenPosition;
    const std::pair<P, S> table[] = {
        {P::TopLeft, S::TopLeft},     {P::TopCenter, S::Top},
        {P::TopRight, S::TopRight},   {P::BottomLeft, S::BottomLeft},
        {P::BottomCenter, S::Bottom}, {P::BottomRight, S::BottomRight}};
    for (bool testMode : {false, true}) {
        // Twelve rounds, six positions in each of two modes. A fresh manager for each round keeps
        // the views apart.
        for (auto [pos, screen] : table) {
            SCOPED_TRACE(std::string(sdk::screenPositionName(screen)) + (testMode ? " test" : ""));
            remote->SplashBanner = true;
            configure = [testMode](AdsManager& m) {
                ownIds(m);
                m.testMode = testMode;
            };
            start();
            auto& banner = add<AdmobBanner>("AdmobBanner");
            // The fields are filled after addComponent and before the first frame, so the
            // component must not read them while it is being added.
            banner.BannerID = "splash-banner";
            banner.BannerPOS = pos;
            runFor(1.5);
            ASSERT_TRUE(banner.view());
            EXPECT_EQ(banner.view()->GetPosition(), screen);
            // The id is read from the view, which shows what was really used for the request. In
            // test mode that is the public test id, whatever BannerID holds.
            EXPECT_EQ(banner.view()->GetAdUnitID(),
                      testMode ? "ca-app-pub-3940256099942544/6300978111" : "splash-banner");
            EXPECT_TRUE(banner.view()->IsVisible() && banner.view()->IsLoaded());
            restart();
        }
    }
}

TEST_F(ComponentsTest, TheSplashBannerWaitsForItsFlagAndTheEndOfTheAdFreePeriod) {
    // The two conditions are tried one at a time: first the period runs with the flag on, then the
    // flag is off with the period over, and at the end both allow the banner.
    AdsManager::isAdsRemovedByReward = true;
    remote->SplashBanner = true;
    start();
    auto& banner = add<AdmobBanner>("AdmobBanner");
    banner.BannerID = "splash-banner";
    runFor(2);
    EXPECT_FALSE(banner.view());
    AdsManager::isAdsRemovedByReward = false;
    remote->SplashBanner = false;
    runFor(1);
    EXPECT_FALSE(banner.view());
    remote->SplashBanner = true;
    // A single frame is enough once both conditions hold, so the component keeps looking at them
    // instead of deciding once at its start.
    frame();
    EXPECT_TRUE(banner.view());
}

TEST_F(ComponentsTest, ANativeAdShowsItsPanelAndFillsAllFiveWidgets) {
    remote->AdmobNative = true;
    start();
    engine::Scene& scene = manager().entity().scene();
    auto& native = add<game::NativeAdManager>("NativeAdManager");
    engine::Entity& panel = scene.createEntity("NativePanel");
    // The panel starts closed, so finding it open later is the component's work.
    panel.setActive(false);
    auto& iconImage = scene.createEntity("Icon", &panel).addComponent<engine::RawImage>();
    auto& adChoices = scene.createEntity("AdChoices", &panel).addComponent<engine::RawImage>();
    auto& headline = scene.createEntity("Headline", &panel).addComponent<engine::Text>();
    auto& body = scene.createEntity("Body", &panel).addComponent<engine::Text>();
    auto& action = scene.createEntity("Action", &panel).addComponent<engine::Text>();
    native.NativeAdUnitId = "native";
    native.parent = engine::Ref<engine::Entity>(panel);
    native.AdIconTexture = engine::Ref<engine::RawImage>(iconImage);
    // icon receives the AdChoices image here, while the ad's own icon goes to AdIconTexture.
    // Swapping the two would still pass the checks on the texture widths.
    native.icon = engine::Ref<engine::RawImage>(adChoices);
    native.AdHeadline = engine::Ref<engine::Text>(headline);
    native.AdDescription = engine::Ref<engine::Text>(body);
    native.CallToAction = engine::Ref<engine::Text>(action);
    runFor(1.5);
    ASSERT_TRUE(native.NativeAdLoaded);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(headline.text, native.nativeAd->GetHeadlineText());
    EXPECT_EQ(body.text, native.nativeAd->GetBodyText());
    EXPECT_EQ(action.text, native.nativeAd->GetCallToActionText());
    // Without this the three comparisons would also hold for texts that are empty on both sides.
    EXPECT_FALSE(headline.text.empty() || body.text.empty() || action.text.empty());
    ASSERT_TRUE(iconImage.texture && adChoices.texture);
    EXPECT_GT(iconImage.texture->width, 0);
    EXPECT_GT(adChoices.texture->width, 0);
    EXPECT_FALSE(log.contains("error registering description"));
    EXPECT_EQ(requestedUnits(AdFormat::Native).size(), 1u) << "one request per scene start";
}

TEST_F(ComponentsTest, AGameplaySceneEnteredOfflineLoadsNoNewBannerAndNothingRetries) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        start();
        runFor(1);
        // The connection is cut only for the frame in which AdsCalling starts, and is back before
        // the wait.
        setOnline(online);
        add<game::AdsCalling>("AdsCalling");
        frame();
        setOnline(true);
        runFor(2);
        const auto units = requestedUnits(AdFormat::Banner);
        // Only this unit is counted, because the other sets request banners as well. The offline
        // round gives 0 even after two seconds online, so the missed load is not made up.
        EXPECT_EQ(std::count(units.begin(), units.end(), "new-adaptive"), online ? 1 : 0);
        restart();
    }
}

TEST_F(ComponentsTest, APanelWithAdsControlPanelHidesTheRectangleWhileItIsOpen) {
    // Priority 1 selects the AdMob rectangle, which is the view the test watches.
    remote->adsPriority = 1;
    AdsManager& m = start();
    runFor(1.5);
    m.ShowMediumRectAdPriority();
    ASSERT_TRUE(m.mediumBannerAd && m.mediumBannerAd->IsVisible());
    engine::Entity& panel = m.entity().scene().createEntity("SettingsPanel");
    // The panel is closed before the component is added, so the component first becomes active
    // when the panel opens. Closing the panel brings the rectangle back.
    panel.setActive(false);
    panel.addComponent<game::AdsControlPanel>();
    panel.setActive(true);
    EXPECT_FALSE(m.mediumBannerAd->IsVisible());
    panel.setActive(false);
    EXPECT_TRUE(m.mediumBannerAd->IsVisible());
}

TEST_F(ComponentsTest, AdoptiveAdShowsTheMenuBannerAndHidesItWhenSwitchedOff) {
    AdsManager& m = start();
    runFor(1.5);
    ASSERT_TRUE(m.bannerAd);
    auto& holder = add<game::AdoptiveAd>("AdoptiveAd");
    // The holder needs one frame to show the banner, whereas switching its entity off hides it at
    // once, with no frame in between.
    frame();
    EXPECT_TRUE(m.bannerAd->IsVisible());
    holder.entity().setActive(false);
    EXPECT_FALSE(m.bannerAd->IsVisible());
}

}  // namespace
