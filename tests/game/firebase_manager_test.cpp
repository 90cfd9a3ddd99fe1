// The remote flags arrive from the client's worker thread; these tests run under
// ThreadSanitizer too, so a field written off the main thread would show as a race.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/reachability.h"
#include "engine/prefs/prefs.h"
#include "game/services/FirebaseManager.h"
#include "sdk/remoteconfig/remote_config.h"
#include "sdk/remoteconfig/remote_config_service.h"

using namespace game;
namespace rc = sdk::remoteconfig;

namespace {

// Builds an engine whose only scene holds a FirebaseManager, with a simulated clock and a local
// service in place of the network. The service, the config client and the prefs are reached
// through static calls, so they are set up before the engine starts and reset after it is gone, or
// one test would leak its state into the next.
class FirebaseManagerTest : public ::testing::Test {
  protected:
    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>();
    engine::PrefStore prefs;
    std::unique_ptr<engine::Engine> engine;

    void SetUp() override {
        engine::Prefs::use(&prefs);
        rc::RemoteConfigService::instance().reset();
        rc::RemoteConfig::DefaultInstance().ResetForTests();
        // Reachability is forced on, so the result does not depend on the network of the machine
        // running the tests.
        engine::Reachability::setOverride(true);
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{clock});
        engine->setBuildList(
            {{0, "Splash", [](engine::Scene& s) {
                  s.createEntity("FirebaseManager").addComponent<FirebaseManager>();
              }}});
        engine->loadSceneNow("Splash");
    }
    void TearDown() override {
        // The order matters: the engine and its components go first, then the worker is given time
        // to finish, and only then are the service and the prefs it might use reset. The prefs
        // pointer is cleared before the store, a member of this fixture, is destroyed.
        engine.reset();
        rc::RemoteConfig::WaitIdle(10);
        engine::Reachability::setOverride(std::nullopt);
        rc::RemoteConfigService::instance().reset();
        engine::Prefs::use(nullptr);
    }
    // Frames until the flag is set or the real-time budget runs out.
    bool runUntilFetched(int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            clock->advance(1.0 / 60);
            engine->runFrame();
            // The clock is simulated but the worker runs in real time, so without this wait all
            // the frames could pass before it gets to answer.
            rc::RemoteConfig::WaitIdle(5);
            // The acquire load pairs with a release store of the flag: once it reads true, the
            // fields written before that store can be read from here without a race.
            if (FirebaseManager::isVariablesFetched.load(std::memory_order_acquire)) return true;
        }
        return false;
    }
};

TEST_F(FirebaseManagerTest, FlagsFromTheWorkerAreWrittenOnTheMainThreadAndPublishedLast) {
    // The service is emptied first, so a key not set below can get its value only from a built-in
    // default.
    rc::RemoteConfigService::instance().clear();
    // The fields are 16-bit integers: 2.9 loses its fraction and becomes 2, and 1e9 is far past
    // the upper bound and becomes 32767.
    rc::RemoteConfigService::instance().setKey("AdsPriority", 2.9);
    rc::RemoteConfigService::instance().setKey("TapToStart", true);
    rc::RemoteConfigService::instance().setKey("exitAdPriority", 1e9);
    engine::LogCapture log;
    ASSERT_TRUE(runUntilFetched());
    FirebaseManager* m = FirebaseManager::Instance;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->adsPriority, 2);
    EXPECT_EQ(m->exitadpriority, 32767);
    EXPECT_TRUE(m->taptostart);
    EXPECT_TRUE(m->admobAds) << "a built-in default";
    EXPECT_FALSE(m->SplashBanner);
    ASSERT_TRUE(m->crossPromoImgMainMenu.has_value());
    EXPECT_EQ(*m->crossPromoImgMainMenu, "");
    EXPECT_TRUE(log.contains("Fetched Successfully..."));
    EXPECT_TRUE(FirebaseManager::isInitialized.load());
}

TEST_F(FirebaseManagerTest, FailedFetchesLeaveTheFlagsAndSayWhy) {
    struct Case {
        rc::FetchOutcome outcome;
        const char* line;
    };
    const Case cases[] = {{rc::FetchOutcome::Failure, "Fetch Failed For Unknown Reason..."},
                          {rc::FetchOutcome::Throttled, "Fetch Throttled Until "}};
    // Both cases share one engine, so the second needs a fresh attempt. Each case has its own
    // capture, which keeps the line of the first from satisfying the second.
    for (const Case& c : cases) {
        rc::RemoteConfigService::instance().setOutcome(c.outcome);
        engine::LogCapture log;
        // One frame offline and then back online makes the manager fetch again with the outcome
        // just set. Without a frame in between, the manager would have no chance to see the drop.
        engine::Reachability::setOverride(false);
        clock->advance(1.0 / 60);
        engine->runFrame();
        engine::Reachability::setOverride(true);
        // The flag is expected to stay false, so the loop runs to its end. Thirty frames keep that
        // short, where the default is 600.
        EXPECT_FALSE(runUntilFetched(30));
        EXPECT_TRUE(log.contains(c.line)) << c.line;
        EXPECT_EQ(FirebaseManager::Instance->adsPriority, 1) << "fields keep their values";
    }
}

TEST_F(FirebaseManagerTest, FailedDependencyCheckLogsItsStatusAndStartsNoFetch) {
    // The scene is already loaded, but no frame has run yet, so the status set here is the one the
    // dependency check reports.
    rc::RemoteConfigService::instance().setDependencyStatus(
        rc::DependencyStatus::UnavailableMissing);
    engine::LogCapture log;
    EXPECT_FALSE(runUntilFetched(30));
    EXPECT_TRUE(log.contains("Could not resolve all Firebase dependencies: "));
    // The check comes before the fetch, so a failed check must end the sequence there and leave
    // isInitialized false.
    EXPECT_FALSE(log.contains("Fetching Remote-Config Data..."));
    EXPECT_FALSE(FirebaseManager::isInitialized.load());
}

}  // namespace
