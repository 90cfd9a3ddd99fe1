#pragma once
// A splash scene holding only an AdsManager, on simulated time, with the remote flags in a
// stand-in FirebaseManager that the test sets directly, the network switched by override and
// the ad sandbox ticked once a frame.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/reachability.h"
#include "engine/prefs/prefs.h"
#include "game/ads/AdsManager.h"
#include "game/services/FirebaseManager.h"
#include "sdk/audience/audience_network_ads.h"
#include "sdk/mobileads/mobile_ads.h"
#include "sdk/sandbox/ad_sandbox.h"
#include "sdk/videoads/advertisement.h"

namespace adstest {

using game::AdsManager;
using game::FirebaseManager;

/// Our own unit ids for every placement, with every switch a test usually wants.
inline void ownIds(AdsManager& m) {
    m.admobAdaptiveBannerId = "menu-adaptive";
    m.admobSmartBannerId = "menu-smart";
    m.admobNormalBannerId = "menu-normal";
    m.admobAdaptiveBannerIdNew = "new-adaptive";
    m.admobSmartBannerIdNew = "new-smart";
    m.admobNormalBannerIdNew = "new-normal";
    m.admobAdaptiveBannerIdGameplay = "gameplay-adaptive";
    m.admobSmartBannerIdGameplay = "gameplay-smart";
    m.admobNormalBannerIdGameplay = "gameplay-normal";
    m.admobMediumRectBannerId = "rect";
    m.admobMediumRectBannerIdNew = "rect-new";
    m.admobAppOpenId = "appopen";
    m.admobInterstitialId = "inter-regular";
    m.admobInterstitialIdNew = "inter-new";
    m.admobInterstitialIdSplash = "inter-splash";
    m.admobInterstitialIdMainMenu = "inter-mainmenu";
    m.admobRewardedVideoId = "rewarded";
    m.fbBannerId = "fb-rect";
    m.fbInterstitialId = "fb-inter";
    m.fbRewardedVideoId = "fb-rewarded";
    m.OrvexAdId = "12345";
    m.useMediumRectBanner = true;
}

class AdsTest : public ::testing::Test {
  protected:
    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>();
    engine::PrefStore prefs;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<FirebaseManager> remote;
    std::function<void(AdsManager&)> configure = ownIds;

    void SetUp() override {
        engine::Prefs::use(&prefs);
        resetClients();
        sandbox().edit([](sdk::SandboxConfig& c) {
            for (auto& n : c.networks) {
                n.initLatency = 0.1;
                for (auto& f : n.formats) {
                    f.latencyMin = f.latencyMax = 0.5;
                    f.viewLength = 1;
                }
            }
        });
        engine::Reachability::setOverride(true);
        remote = std::make_shared<FirebaseManager>();
        FirebaseManager::Instance = remote.get();
        remote->admobAds = remote->orvexAds = remote->MainMenuBanner = remote->AdmobRect =
            remote->AdmobRectGamePlay = remote->isSplashInterstitialAd = true;
        FirebaseManager::isVariablesFetched.store(true);
        AdsManager::isAdsRemovedByReward = false;
        AdsManager::isNetConnected = false;
        AdsManager::testModeAtStart = false;
    }
    void TearDown() override {
        engine.reset();
        sandbox().waitDelivered(5);
        FirebaseManager::Instance = nullptr;
        FirebaseManager::isVariablesFetched.store(false);
        AdsManager::isAdsRemovedByReward = false;
        engine::Reachability::setOverride(std::nullopt);
        resetClients();
        engine::Prefs::use(nullptr);
    }
    /// A fresh fixture for the next case of a table (configure is kept).
    void restart() {
        TearDown();
        SetUp();
    }
    static void resetClients() {
        sdk::AdSandbox::instance().setDelivery(sdk::Delivery::Settled);
        sdk::AdSandbox::instance().reset();
        sdk::mobileads::MobileAds::ResetForTests();
        sdk::audience::AudienceNetworkAds::ResetForTests();
        sdk::videoads::Advertisement::ResetForTests();
    }
    static sdk::AdSandbox& sandbox() { return sdk::AdSandbox::instance(); }

    /// Builds the splash scene with the manager; its start-up runs at the first frame.
    AdsManager& start() {
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{clock});
        auto build = configure;
        engine->setBuildList({{0, "Splash", [build](engine::Scene& s) {
                                   build(s.createEntity("AdsManager").addComponent<AdsManager>());
                               }}});
        engine->loadSceneNow("Splash");
        frame();
        return manager();
    }
    /// As start(), with the Facebook flag on and the Facebook routine started (nothing in the
    /// game starts it).
    AdsManager& startWithFacebook() {
        remote->fbAds = true;
        AdsManager& m = start();
        m.startRoutine(m.InitializeFacebookAds());
        return m;
    }
    AdsManager& manager() {
        EXPECT_NE(AdsManager::Instance, nullptr);
        return *AdsManager::Instance;
    }
    void frame(double dt = 0.05) {
        clock->advance(dt);
        engine->runFrame();
        sandbox().tick(dt);
    }
    void runFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) frame();
    }
    void setOnline(bool online) {
        engine::Reachability::setOverride(online);
        frame();
    }
    int ledger(sdk::LedgerKind kind, std::optional<sdk::AdNetwork> network = std::nullopt,
               std::optional<sdk::AdFormat> format = std::nullopt) {
        return sandbox().ledger().count(kind, network, format);
    }
    /// Units of the mobile ads requests of that format, in order.
    std::vector<std::string> requestedUnits(sdk::AdFormat format) {
        std::vector<std::string> out;
        for (const auto& e : sandbox().ledger().entries())
            if (e.kind == sdk::LedgerKind::Request && e.network == sdk::AdNetwork::MobileAds &&
                e.format == format)
                out.push_back(e.unit);
        return out;
    }
};

}  // namespace adstest
