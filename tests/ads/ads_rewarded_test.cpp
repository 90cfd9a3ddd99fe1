// Rewarded videos and the reward dispatch: the hooks' registration, the grants by reward
// type and scene, the skip counter on both networks, the priority chain's panels, and the
// AdMob placement's life from load to the reload after a view.

#include <limits>
#include <map>

#include "ads_fixture.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "game/ads/RewardHooks.h"
#include "game/shell/LevelSelection.h"
#include "sdk/mobileads/rewarded_ad.h"

using namespace adstest;
using game::LevelSelection;
using game::RewardAdType;
using game::RewardHookOwner;
using game::RewardHookRegistry;
using game::RewardHooks;
using sdk::AdFormat;
using sdk::AdNetwork;
using sdk::LedgerKind;

namespace {

// A level manager or menu as the dispatch sees it: it counts the hooks called on it.
struct HooksDouble : RewardHooks {
    // Keyed by hook name. Reading a name that was not called adds a zero entry, which leaves
    // total() unchanged.
    std::map<std::string, int> calls;
    // Held as a member, so the double is registered for as long as it lives; the tests use its
    // scope as the manager's lifetime.
    game::RewardHookRegistration registration;

    explicit HooksDouble(RewardHookOwner owner) { registration.attach(owner, *this); }
    void updateCoinsAfterReward() override { ++calls["updateCoinsAfterReward"]; }
    void revived() override { ++calls["revived"]; }
    void RemoveAdsOnWatchAds() override { ++calls["RemoveAdsOnWatchAds"]; }
    void updateRewardedAdsToUnlockCar() override { ++calls["updateRewardedAdsToUnlockCar"]; }
    // Sums every hook, which lets a test prove that nothing was called beyond the hook it names.
    int total() const {
        int n = 0;
        for (const auto& [name, count] : calls) n += count;
        return n;
    }
};

TEST(RewardHookRegistry, ARegistrationLastsAsLongAsItsHolderAndNeverClearsANewerOne) {
    // The registry is shared by the whole process, so this also checks that no earlier test left a
    // manager behind.
    EXPECT_EQ(RewardHookRegistry::find(RewardHookOwner::GameManager), nullptr);
    {
        HooksDouble first(RewardHookOwner::GameManager);
        EXPECT_EQ(RewardHookRegistry::find(RewardHookOwner::GameManager), &first);
        EXPECT_EQ(RewardHookRegistry::find(RewardHookOwner::MenuManager), nullptr);
        // Takes the owner's place while the first is still alive: the newest registration is the
        // one found.
        auto second = std::make_unique<HooksDouble>(RewardHookOwner::GameManager);
        EXPECT_EQ(RewardHookRegistry::find(RewardHookOwner::GameManager), second.get());
        // Detaching compares holders: the place now belongs to the second, so the first one's
        // leaving must not clear it.
        first.registration.detach();  // the older manager goes after the newer one came
        EXPECT_EQ(RewardHookRegistry::find(RewardHookOwner::GameManager), second.get());
        // The place becomes empty and does not fall back to the first double. That one's
        // destructor then runs at the end of the block on a registration already detached, and the
        // last check finds nothing.
        second.reset();
        EXPECT_EQ(RewardHookRegistry::find(RewardHookOwner::GameManager), nullptr);
    }
    EXPECT_EQ(RewardHookRegistry::find(RewardHookOwner::GameManager), nullptr);
}

// The splash with the manager and its four panels, and empty scenes at the build indexes
// the dispatch recognises.
class RewardedTest : public AdsTest {
  protected:
    // Built with the fixture and not replaced by restart(), so in a looping test it also holds the
    // lines of earlier passes.
    engine::LogCapture log;

    // restart() reaches this override through the virtual call, so every row of a table starts
    // from the same stored values and counters.
    void SetUp() override {
        AdsTest::SetUp();
        // Must follow the base SetUp, which points Prefs at the fixture's store. That store
        // outlives restart(), so the coins and unlocks of the last row would otherwise carry over.
        engine::Prefs::deleteAll();
        // These are statics and keep their values from one test to the next unless they are set
        // here.
        LevelSelection::levelselectionnumber = LevelSelection::multilevelselectionnumber = 0;
        game::LevelAdFlags::removeMediumBanner = false;
        AdsManager::rewardCounter = 0;
    }

    // Used in place of start() where the dispatch needs its panels or looks at the active scene.
    // The manager is created in the splash and stays in use after enter() has loaded another
    // scene.
    AdsManager& startInScenes() {
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{clock});
        auto build = configure;
        auto empty = [](engine::Scene&) {};
        engine->setBuildList(
            {{0, "Splash",
              [build](engine::Scene& s) {
                  auto& m = s.createEntity("AdsManager").addComponent<AdsManager>();
                  build(m);
                  // Goes through pointers to members, so one loop body creates and stores all four
                  // panels.
                  for (auto panel : {&AdsManager::coinsEarnedPanel, &AdsManager::coinsDoublePanel,
                                     &AdsManager::noInternetPanel, &AdsManager::noAdsAvailable}) {
                      engine::Entity& p = s.createEntity("panel");
                      // Makes the panels children of the manager's entity, so they stay with it
                      // when the scene changes.
                      p.setParent(&m.entity(), false);
                      // Starts hidden, so a panel found active later was opened by the code under
                      // test.
                      p.setActive(false);
                      m.*panel = engine::Ref<engine::Entity>(p);
                  }
              }},
             {1, "MainMenu", empty},
             {2, "Gameplay", empty},
             {3, "GameplayCity", empty},
             {4, "multiLevel", empty},
             {5, "FreeDrive", empty}});
        engine->loadSceneNow("Splash");
        frame();
        runFor(2);  // the networks start and the first rewarded videos load
        return manager();
    }
    // The frame after the load lets the manager run once in the new scene before a test grants
    // anything.
    void enter(const std::string& scene) {
        engine->loadSceneNow(scene);
        frame();
    }
    // Reads the panel's own switch, whatever the state of its parent.
    static bool shown(const engine::Ref<engine::Entity>& panel) { return panel->activeSelf(); }
    int coins() { return engine::Prefs::getInt("Winscore"); }
};

TEST_F(RewardedTest, DoubleCoinsCallsTheLiveLevelManagerOfTheSceneOrNoneOutsideTheLevels) {
    struct Case {
        const char* scene;
        std::optional<RewardHookOwner> called;
    };
    for (const Case& c : {Case{"Gameplay", RewardHookOwner::GameManager},
                          Case{"GameplayCity", RewardHookOwner::GameManager},
                          Case{"multiLevel", RewardHookOwner::GameManagerMultiLevel},
                          Case{"MainMenu", std::nullopt}}) {
        SCOPED_TRACE(c.scene);
        AdsManager& m = startInScenes();
        enter(c.scene);
        // Both managers are registered in every row, so a call to the wrong one is counted. In the
        // MainMenu row the expected silence comes from the scene and not from an empty registry.
        HooksDouble level(RewardHookOwner::GameManager),
            multi(RewardHookOwner::GameManagerMultiLevel);
        engine::Prefs::setInt("Winscore", 150);
        m.currentRewardAdType = RewardAdType::DoubleCoins;
        m.HandleUserEarnedReward();
        // 150 doubled is 300, and the coins are paid even in the row where no manager is called.
        EXPECT_EQ(coins(), 300);
        EXPECT_TRUE(shown(m.coinsDoublePanel));
        // An empty optional equals neither owner, so the MainMenu row expects 0 from both.
        EXPECT_EQ(level.total(), c.called == RewardHookOwner::GameManager ? 1 : 0);
        EXPECT_EQ(multi.total(), c.called == RewardHookOwner::GameManagerMultiLevel ? 1 : 0);
        restart();
    }
}

TEST_F(RewardedTest, ARewardForAManagerThatIsNotLoadedGrantsTheRestAndLogsTheSkip) {
    AdsManager& m = startInScenes();
    enter("Gameplay");
    engine::Prefs::setInt("Winscore", 40);
    m.currentRewardAdType = RewardAdType::DoubleCoins;
    m.HandleUserEarnedReward();  // no GameManager registered in this scene
    // 40 becomes 80: the coins and the panel do not depend on a manager being there to hear of
    // them.
    EXPECT_EQ(coins(), 80);
    EXPECT_TRUE(shown(m.coinsDoublePanel));
    EXPECT_TRUE(log.contains("updateCoinsAfterReward skipped: no GameManager is loaded"));

    { HooksDouble gone(RewardHookOwner::GameManager); }  // the manager went with its scene
    // No mode is stored in this test, and a revive then goes to GameManager, as the logged name
    // shows.
    m.currentRewardAdType = RewardAdType::reviveme;
    m.HandleUserEarnedReward();
    EXPECT_TRUE(log.contains("revived skipped: no GameManager is loaded"));
}

// The free-drive manager hears what is watched in its own scene: doubled coins and ad-free
// views (its button records "gameManager", which is not loaded there); a revive is not its.
TEST_F(RewardedTest, InTheFreeDriveSceneItsManagerHearsDoubledCoinsAndAdFreeViews) {
    AdsManager& m = startInScenes();
    enter("FreeDrive");
    HooksDouble freeDrive(RewardHookOwner::FreeModeManager);
    // Written after entering the scene, so it is the last record. It names a manager that is not
    // registered here, so the ad-free view reaches the right double only if the scene outweighs
    // the record.
    engine::Prefs::setString("scriptName", "gameManager");
    engine::Prefs::setInt("Winscore", 300);
    m.currentRewardAdType = RewardAdType::DoubleCoins;
    m.HandleUserEarnedReward();
    EXPECT_EQ(coins(), 600);
    EXPECT_TRUE(shown(m.coinsDoublePanel));
    m.currentRewardAdType = RewardAdType::removeAdsForOneDay;
    m.HandleUserEarnedReward();
    m.currentRewardAdType = RewardAdType::reviveme;
    m.HandleUserEarnedReward();
    EXPECT_EQ(freeDrive.calls["updateCoinsAfterReward"], 1);
    EXPECT_EQ(freeDrive.calls["RemoveAdsOnWatchAds"], 1);
    // Two calls for three rewards: the revive went to GameManager, which is absent, and was logged
    // as skipped.
    EXPECT_EQ(freeDrive.total(), 2);
    EXPECT_TRUE(log.contains("revived skipped: no GameManager is loaded"));
    EXPECT_FALSE(log.contains("RemoveAdsOnWatchAds skipped"));

    // In a level scene the level's own manager is the one addressed.
    enter("Gameplay");
    // The free-drive double is still registered at this point. Its total stays at 2, which shows
    // that the active scene picks the manager and not whoever is registered.
    HooksDouble level(RewardHookOwner::GameManager);
    m.currentRewardAdType = RewardAdType::DoubleCoins;
    m.HandleUserEarnedReward();
    EXPECT_EQ(level.calls["updateCoinsAfterReward"], 1);
    EXPECT_EQ(freeDrive.total(), 2);
}

TEST_F(RewardedTest, CoinRewardsStopAtTheTopOfThe32BitRange) {
    AdsManager& m = startInScenes();
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    // Adding 300 would pass the top by 200, so the sum has to be held at kMax and not wrap to a
    // negative balance.
    engine::Prefs::setInt("Winscore", kMax - 100);
    m.currentRewardAdType = RewardAdType::FixedCoins;
    m.HandleUserEarnedReward();
    EXPECT_EQ(coins(), kMax);
    // kMax / 2 + 7 is 1073741830, and twice that is 2147483660, 13 above the top. Doubling needs
    // the same limit as the fixed sum.
    engine::Prefs::setInt("Winscore", kMax / 2 + 7);
    m.currentRewardAdType = RewardAdType::DoubleCoins;
    m.HandleUserEarnedReward();
    EXPECT_EQ(coins(), kMax);
}

TEST_F(RewardedTest, FixedCoinsPayExactly300AndRecordTheReward) {
    AdsManager& m = startInScenes();
    engine::Prefs::setInt("Winscore", 1234);
    m.currentRewardAdType = RewardAdType::FixedCoins;
    m.HandleUserEarnedReward();
    // 1234 + 300 = 1534, with nothing taken from the old balance.
    EXPECT_EQ(coins(), 1534);
    // The record is the text "true" in the preferences, not a number or a flag.
    EXPECT_EQ(engine::Prefs::getString("GetReward"), "true");
    EXPECT_TRUE(shown(m.coinsEarnedPanel));
    EXPECT_TRUE(log.contains("HandleRewardedAdRewarded event received. Give Reward To User"));
}

TEST_F(RewardedTest, TheAdFreeStepGoesToTheManagerTheRecordedScriptNameNames) {
    struct Case {
        const char* scriptName;
        const char* scene;
        int levelCalls, multiCalls;
    };
    // In a level scene the scene is recorded first; elsewhere the last record decides.
    for (const Case& c :
         {Case{"", "Gameplay", 1, 0}, Case{"", "multiLevel", 0, 1},
          Case{"gameManagerMultiLevel", "MainMenu", 0, 1}, Case{"gameManager", "MainMenu", 1, 0},
          Case{"", "MainMenu", 0, 0}, Case{"somethingElse", "MainMenu", 0, 0}}) {
        SCOPED_TRACE(std::string(c.scene) + " with scriptName '" + c.scriptName + "'");
        AdsManager& m = startInScenes();
        enter(c.scene);
        // An empty name means that nothing is written, which leaves the record made on entering a
        // level scene in place. A given name is written after enter(), so it is the latest record.
        if (*c.scriptName) engine::Prefs::setString("scriptName", c.scriptName);
        HooksDouble level(RewardHookOwner::GameManager),
            multi(RewardHookOwner::GameManagerMultiLevel);
        m.currentRewardAdType = RewardAdType::removeAdsForOneDay;
        m.HandleUserEarnedReward();
        // A name that matches neither manager calls nobody, though both are registered; the
        // "somethingElse" row expects 0 and 0.
        EXPECT_EQ(level.calls["RemoveAdsOnWatchAds"], c.levelCalls);
        EXPECT_EQ(multi.calls["RemoveAdsOnWatchAds"], c.multiCalls);
        restart();
    }
}

TEST_F(RewardedTest, ReviveGoesByTheStoredModeAndACarUnlockToTheMenu) {
    AdsManager& m = startInScenes();
    // All three are registered while the splash is active, so the choices below come from the
    // stored mode and the reward type, not from a level scene.
    HooksDouble level(RewardHookOwner::GameManager), multi(RewardHookOwner::GameManagerMultiLevel),
        menu(RewardHookOwner::MenuManager);
    m.currentRewardAdType = RewardAdType::reviveme;
    engine::Prefs::setString("thisModeSelected", "multiLevel");
    m.HandleUserEarnedReward();
    // "City" stands for the modes other than "multiLevel": its revive goes to GameManager.
    engine::Prefs::setString("thisModeSelected", "City");
    m.HandleUserEarnedReward();
    m.currentRewardAdType = RewardAdType::unlockCar;
    m.HandleUserEarnedReward();
    // With the skip counter at 0 this reward calls no hook, so the total of 3 below is made up of
    // the two revives and the car unlock.
    m.currentRewardAdType = RewardAdType::SkipLevel;
    m.HandleUserEarnedReward();
    EXPECT_EQ(multi.calls["revived"], 1);
    EXPECT_EQ(level.calls["revived"], 1);
    EXPECT_EQ(menu.calls["updateRewardedAdsToUnlockCar"], 1);
    EXPECT_EQ(level.total() + multi.total() + menu.total(), 3);
}

TEST_F(RewardedTest, ALevelSkipAdvancesTheModesLevelAndUnlockAndLoadsItsScene) {
    struct Case {
        const char* mode;
        const char* unlockKey;
        const char* scene;
        bool multi;
    };
    for (const Case& c : {Case{"Modern", "unlockModernlevels", "Gameplay", false},
                          Case{"City", "unlockCitylevels", "GameplayCity", false},
                          Case{"multiLevel", "unlockMultilevels", "multiLevel", true}}) {
        SCOPED_TRACE(c.mode);
        AdsManager& m = startInScenes();
        enter("MainMenu");
        engine::Prefs::setString("thisModeSelected", c.mode);
        engine::Prefs::setInt(c.unlockKey, 9);
        // Both counters start at 3, so the checks catch the wrong one moving: "City" gives 4 and
        // 3, "multiLevel" gives 3 and 4.
        LevelSelection::levelselectionnumber = LevelSelection::multilevelselectionnumber = 3;
        // Called directly, without a view or a reward type, to test the skip by itself.
        m.reward2();
        // The scene change takes effect during a frame, so the active name is read after one.
        frame();
        EXPECT_EQ(engine->activeSceneName(), c.scene);
        EXPECT_EQ(engine::Prefs::getInt(c.unlockKey), 10);
        EXPECT_EQ(LevelSelection::levelselectionnumber, c.multi ? 3 : 4);
        EXPECT_EQ(LevelSelection::multilevelselectionnumber, c.multi ? 4 : 3);
        restart();
    }
    // Free drive has no level to advance: the scene stays and the counter keeps the 0 that SetUp
    // gave it.
    AdsManager& m = startInScenes();
    enter("MainMenu");
    engine::Prefs::setString("thisModeSelected", "freeDrive");
    m.reward2();
    frame();
    EXPECT_EQ(engine->activeSceneName(), "MainMenu");
    EXPECT_EQ(LevelSelection::levelselectionnumber, 0);
}

TEST_F(RewardedTest, TheSkipCounterDecidesAnOrvexViewButOnAdmobOnlyFixedCoinsSkip) {
    struct Case {
        RewardAdType pending;
        bool orvex;
        bool skipped;
        int counterAfter;
    };
    // The counter turns an Orvex view into a level skip whatever reward is pending. On AdMob it
    // does so for FixedCoins, while a pending revive is granted as usual and leaves the counter at
    // 1.
    for (const Case& c : {Case{RewardAdType::reviveme, true, true, 0},
                          Case{RewardAdType::DoubleCoins, true, true, 0},
                          Case{RewardAdType::FixedCoins, false, true, 0},
                          Case{RewardAdType::reviveme, false, false, 1}}) {
        SCOPED_TRACE(std::string(c.orvex ? "Orvex" : "AdMob") + " with reward type " +
                     std::to_string(static_cast<int>(c.pending)));
        // Chooses the network under test: 3 puts Orvex first, 1 puts AdMob first. It is set on
        // every pass because restart() makes a new FirebaseManager.
        remote->adsPriority = c.orvex ? 3 : 1;
        AdsManager& m = startInScenes();
        enter("Gameplay");
        engine::Prefs::setString("thisModeSelected", "Modern");
        HooksDouble level(RewardHookOwner::GameManager);
        runFor(6);  // the Orvex loader's first tick and its load
        ASSERT_TRUE(c.orvex ? m.IsOrvexRewardedVideoLoaded() : m.IsAdmobRewardedVideoLoaded());
        m.currentRewardAdType = c.pending;
        // Raised just before the show, so that this view is the one to use it up. A skip sets it
        // back to 0.
        AdsManager::rewardCounter = 1;
        m.ShowRewardedAdPriority();
        runFor(2);  // the view plays to its end
        // The key is missing after SetUp and reads as 0, so one skip makes it 1, and the selected
        // level likewise goes from 0 to 1.
        EXPECT_EQ(engine::Prefs::getInt("unlockModernlevels"), c.skipped ? 1 : 0);
        EXPECT_EQ(LevelSelection::levelselectionnumber, c.skipped ? 1 : 0);
        EXPECT_EQ(AdsManager::rewardCounter, c.counterAfter);
        // A skip replaces the pending reward: the Orvex row with reviveme pending expects no
        // revive, and only the AdMob one does.
        EXPECT_EQ(level.calls["revived"], c.skipped ? 0 : 1);
        restart();
    }
}

TEST_F(RewardedTest, TheChainOpensTheNoInternetOrNoAdsPanelAndDoesNothingForPriorityZero) {
    AdsManager& m = startInScenes();
    // Tried offline on purpose: priority 0 ends the chain before the network is looked at, so not
    // even the no-internet panel opens.
    remote->adsPriority = 0;
    setOnline(false);
    m.ShowRewardedAdPriority();
    EXPECT_FALSE(shown(m.noInternetPanel));
    // Still offline; the priority is the only change, so it alone accounts for the panel.
    remote->adsPriority = 1;
    m.ShowRewardedAdPriority();
    EXPECT_TRUE(shown(m.noInternetPanel));
    EXPECT_FALSE(shown(m.noAdsAvailable));

    setOnline(true);
    // Empties the AdMob slot and lowers the Orvex flag. The Facebook routine was not started, so
    // the chain finds nothing to show.
    m.rewardVideoAd.reset();
    m.isOrvexRewardedReady = false;
    m.ShowRewardedAdPriority();
    EXPECT_TRUE(shown(m.noAdsAvailable));
    EXPECT_EQ(ledger(LedgerKind::Show, AdNetwork::MobileAds, AdFormat::Rewarded), 0);
}

TEST_F(RewardedTest, AnAdmobViewPaysAtItsEndThenTheNextOneIsRequested) {
    for (sdk::ViewEnd end : {sdk::ViewEnd::Complete, sdk::ViewEnd::Skip}) {
        const bool complete = end == sdk::ViewEnd::Complete;
        SCOPED_TRACE(complete ? "watched" : "skipped");
        // Set before the manager starts and again for each row, as restart() resets the sandbox.
        sandbox().edit([end](sdk::SandboxConfig& c) {
            c.at(AdNetwork::MobileAds, AdFormat::Rewarded).viewEnd = end;
        });
        remote->adsPriority = 1;
        AdsManager& m = startInScenes();
        ASSERT_TRUE(m.isLoadingAdmobRewarded);
        // Counted once the first video is held, so the reload shows up as exactly one more.
        const int requests = ledger(LedgerKind::Request, AdNetwork::MobileAds, AdFormat::Rewarded);
        engine::Prefs::setInt("Winscore", 10);
        m.currentRewardAdType = RewardAdType::FixedCoins;
        m.ShowRewardedAdPriority();
        // One frame is 0.05 s of a 1 s view, so the ad is still playing at the next two checks.
        frame();
        EXPECT_EQ(coins(), 10) << "nothing is paid while the ad plays";
        // The query turns false as soon as the ad is shown, so the same video cannot be offered
        // twice.
        EXPECT_FALSE(m.IsAdmobRewardedVideoLoaded());
        runFor(1.5);
        // 10 + 300 = 310 when watched to the end. A skipped view pays nothing, yet the next
        // request goes out either way.
        EXPECT_EQ(coins(), complete ? 310 : 10);
        EXPECT_EQ(ledger(LedgerKind::Request, AdNetwork::MobileAds, AdFormat::Rewarded),
                  requests + 1);
        // Covers the 0.5 s load of the video requested when the view ended.
        runFor(1);
        EXPECT_TRUE(m.IsAdmobRewardedVideoLoaded()) << "the next rewarded video is held";
        restart();
    }
}

TEST_F(RewardedTest, ClosingTheCoinsDoubledPanelShowsTheRectangleTheEndPanelHid) {
    AdsManager& m = startInScenes();
    m.currentRewardAdType = RewardAdType::DoubleCoins;
    // Raised before the grant, as it would be if an end panel had hidden the rectangle. Closing
    // the panel has to lower it again.
    game::LevelAdFlags::removeMediumBanner = true;
    m.HandleUserEarnedReward();
    ASSERT_TRUE(shown(m.coinsDoublePanel));
    // The text picks the panel to close; "double" is the one for doubled coins.
    m.closeBtn("double");
    EXPECT_FALSE(shown(m.coinsDoublePanel));
    EXPECT_FALSE(game::LevelAdFlags::removeMediumBanner);
}

// The Facebook path runs only when its routine is started (nothing in the game starts it).
// Its video is never shown: the chain stops at it without a panel.
TEST_F(RewardedTest, APriority2ChainStopsAtAReadyFacebookVideoWithoutShowingIt) {
    // Both remote values are written before the manager starts, so the Facebook routine finds its
    // flag on.
    remote->adsPriority = 2;
    remote->fbAds = true;
    AdsManager& m = startInScenes();
    // Started by hand here because startWithFacebook() builds a splash without the panels that
    // this test reads.
    m.startRoutine(m.InitializeFacebookAds());
    runFor(4);
    ASSERT_TRUE(m.IsFacebookRewardedVideoLoaded());
    // AdMob is ready too, so the absence of a show proves that the chain does not go on to it
    // after meeting the Facebook video.
    ASSERT_TRUE(m.IsAdmobRewardedVideoLoaded());
    m.ShowRewardedAdPriority();
    runFor(1);
    // Counts every network and format, so no other ad may stand in for the Facebook video.
    EXPECT_EQ(ledger(LedgerKind::Show), 0);
    EXPECT_FALSE(shown(m.noAdsAvailable) || shown(m.noInternetPanel));
}

TEST_F(RewardedTest, AFacebookGrantPaysAFixed300ForDoubleCoinsAndLeavesTheSkipCounterAlone) {
    AdsManager& m = startInScenes();
    HooksDouble level(RewardHookOwner::GameManager), menu(RewardHookOwner::MenuManager);
    engine::Prefs::setString("scriptName", "gameManager");
    engine::Prefs::setInt("Winscore", 1000);
    // At 1 the counter would turn an Orvex view into a level skip. This path must neither act on
    // it nor reset it.
    AdsManager::rewardCounter = 1;
    m.currentRewardAdType = RewardAdType::DoubleCoins;
    // Calls the completion handler directly, so neither the Facebook routine nor a loaded video is
    // needed.
    m.FacebookRewardedAdComplete();
    // 1000 + 300 = 1300, where HandleUserEarnedReward would have doubled the balance to 2000.
    EXPECT_EQ(coins(), 1300);
    EXPECT_EQ(level.calls["updateCoinsAfterReward"], 1);
    EXPECT_TRUE(shown(m.coinsDoublePanel));
    EXPECT_TRUE(m.isFbRewardedClosed);
    // Neither type reaches a hook on this path: the level double's total is still 1 at the end,
    // from the coins call above.
    for (RewardAdType nothing : {RewardAdType::SkipLevel, RewardAdType::reviveme}) {
        m.currentRewardAdType = nothing;
        m.FacebookRewardedAdComplete();
    }
    m.currentRewardAdType = RewardAdType::unlockCar;
    m.FacebookRewardedAdComplete();
    EXPECT_EQ(menu.calls["updateRewardedAdsToUnlockCar"], 1);
    EXPECT_EQ(level.total(), 1);
    EXPECT_EQ(AdsManager::rewardCounter, 1);
    // The pending SkipLevel reward did not advance the level either, so a skip cannot be earned
    // through this handler.
    EXPECT_EQ(LevelSelection::levelselectionnumber, 0);
}

}  // namespace
