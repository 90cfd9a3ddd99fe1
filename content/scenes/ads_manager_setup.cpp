/*
 * Gives an AdsManager its unit ids and switches, then builds the four notice panels it can show.
 * Each panel is created hidden on a canvas parented to the manager's entity, and the manager keeps
 * a reference to it. The close buttons lead back to the manager by class and operation name, with
 * an argument that tells the panels apart.
 */
#include "content/scenes/ads_manager_setup.h"

#include "content/scenes/ui_builder.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"

namespace content {
namespace {

using game::AdsManager;

// Our own unit ids, as the sandboxed networks know them.
void setUnitIds(AdsManager& ads) {
    // The banner ids come as adaptive, smart and normal for each of three groups: plain, New and
    // Gameplay. These are the groups setSwitches picks a banner type for, so a new type or group
    // needs changes in both places.
    ads.admobAdaptiveBannerId = "ca-app-pub-7400219500000001/1000000001";
    ads.admobSmartBannerId = "ca-app-pub-7400219500000001/1000000002";
    ads.admobNormalBannerId = "ca-app-pub-7400219500000001/1000000003";
    ads.admobAdaptiveBannerIdNew = "ca-app-pub-7400219500000001/1000000011";
    ads.admobSmartBannerIdNew = "ca-app-pub-7400219500000001/1000000012";
    ads.admobNormalBannerIdNew = "ca-app-pub-7400219500000001/1000000013";
    ads.admobAdaptiveBannerIdGameplay = "ca-app-pub-7400219500000001/1000000021";
    ads.admobSmartBannerIdGameplay = "ca-app-pub-7400219500000001/1000000022";
    ads.admobNormalBannerIdGameplay = "ca-app-pub-7400219500000001/1000000023";
    ads.admobMediumRectBannerId = "ca-app-pub-7400219500000001/2000000001";
    ads.admobMediumRectBannerIdNew = "ca-app-pub-7400219500000001/2000000002";
    ads.admobAppOpenId = "ca-app-pub-7400219500000001/3000000001";
    ads.admobInterstitialId = "ca-app-pub-7400219500000001/4000000001";
    ads.admobInterstitialIdNew = "ca-app-pub-7400219500000001/4000000002";
    ads.admobInterstitialIdSplash = "ca-app-pub-7400219500000001/4000000003";
    ads.admobInterstitialIdMainMenu = "ca-app-pub-7400219500000001/4000000004";
    ads.admobRewardedVideoId = "ca-app-pub-7400219500000001/5000000001";
    ads.fbBannerId = "740021950000001_100000001";
    ads.fbInterstitialId = "740021950000001_100000002";
    ads.fbRewardedVideoId = "740021950000001_100000003";
    ads.OrvexAdId = "5740021";
    ads.orvexInterstitialId = "Android_Interstitial";
    ads.orvexRewardedId = "Rewarded";
}

void setSwitches(AdsManager& ads) {
    ads.selectedBannerType = game::BannerType::AdaptiveBanner;
    ads.selectedBannerTypeNew = game::BannerTypeNew::AdaptiveBanner;
    // The gameplay banner is of the normal type, unlike the other two groups, which are adaptive.
    ads.selectedBannerTypeGameplay = game::BannerTypeGameplay::NormalBanner;
    ads.selectedBannerPositionnew = sdk::mobileads::AdPosition::Top;
    ads.useMediumRectBanner = true;
    ads.useNativeAd = true;
    // Off although setUnitIds fills the app open id, so a filled id doesn't mean that its format
    // is in use.
    ads.useAppOpenAd = false;
    ads.timeToLoadAds = 3;
    ads.testMode = false;
}

// One notice panel on the manager's own canvas: hidden, with a message, a line under it and
// a close button.
engine::Ref<engine::Entity> notice(engine::Scene& scene, engine::Entity& canvas,
                                   const std::string& name, const std::string& message,
                                   const std::string& detail, const std::string& closeName,
                                   engine::Vec4 messageColour = {1.f, 1.f, 1.f, 1.f}) {
    engine::Entity& panel = uiPanel(scene, name, canvas, {0.f, 0.f, 0.f, 0.75f});
    engine::Entity& box =
        uiImage(scene, "Box", panel, {0.5f, 0.5f}, {900, 500}, {0.12f, 0.14f, 0.2f, 1.f}).entity();
    // The anchors are fractions of the 500 high box. The message is centred at 360 and spans 300
    // to 420, the detail line spans 210 to 290 and the button 45 to 155, so a taller text soon
    // meets its neighbour.
    engine::Text& text =
        uiText(scene, "Message", box, message, {0.5f, 0.72f}, {820, 120}, {}, 64.f);
    text.color = messageColour;
    text.bold = true;
    uiText(scene, "Detail", box, detail, {0.5f, 0.5f}, {820, 80}, {}, 38.f).color = {0.8f, 0.83f,
                                                                                     0.9f, 1.f};
    // The handler is bound by strings, so the compiler won't notice if the class or operation is
    // renamed. Only the argument differs between the four notices.
    uiButton(scene, "Close", box,
             {.label = "OK",
              .anchor = {0.5f, 0.2f},
              .size = {320, 110},
              .className = "AdsManager",
              .operation = "closeBtn",
              .argument = closeName});
    panel.setActive(false);
    return engine::Ref<engine::Entity>(panel);
}

// The panels live under the manager, so that they survive every scene change with it.
void buildPanels(AdsManager& ads) {
    // Passed for the two coin notices; the other two fall back to the default white.
    constexpr engine::Vec4 kCoinGold{1.f, 0.8f, 0.15f, 1.f};
    // The entity and scene are read from the manager, so it must already be attached to an entity.
    engine::Entity& owner = ads.entity();
    engine::Scene& scene = owner.scene();
    engine::Entity& canvas = makeCanvas(scene, "AdsCanvas", 50);
    canvas.setParent(&owner, false);
    // The 300 is plain text and not read from a reward value, so a change of the reward needs a
    // change here too.
    ads.coinsEarnedPanel =
        notice(scene, canvas, "CoinsEarned", "+300 COINS",
               "Thanks for watching: they are in your balance.", "earn", kCoinGold);
    ads.coinsDoublePanel =
        notice(scene, canvas, "CoinsDoubled", "COINS DOUBLED",
               "Thanks for watching: your balance is twice as big.", "double", kCoinGold);
    ads.noInternetPanel = notice(scene, canvas, "NoInternet", "NO INTERNET CONNECTION",
                                 "Connect to the internet to watch a video.", "noInternet");
    ads.noAdsAvailable = notice(scene, canvas, "NoAds", "NO ADS AVAILABLE",
                                "No video is ready yet. Please try again soon.", "noAds");
}

}  // namespace

// Meant to run once per manager: a second call would build another AdsCanvas and point the manager
// at its panels, leaving the first set in place.
void configureAdsManager(AdsManager& ads) {
    setUnitIds(ads);
    setSwitches(ads);
    buildPanels(ads);
}

}  // namespace content
