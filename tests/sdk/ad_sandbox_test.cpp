// The sandbox: seeded decisions, game-time timers, delivery on the worker, the screen.

#include <atomic>

#include "sdk_fixture.h"

namespace {

using sdk::AdFormat;
using sdk::AdLedger;
using sdk::AdNetwork;
using sdk::LedgerKind;
using sdktest::SandboxTest;

// Drives a simulated ad backend and checks what comes out of it: load decisions, the order of
// callbacks, the state of the screen and the counts in the ledger. Tests schedule work or open a
// view, move game time on with tick or runFor, then read what the callbacks left in record.
// Callbacks are delivered on a worker rather than on the test's own thread, so a result is read
// after a tick. The ledger's own test builds an AdLedger directly and needs no sandbox.
class AdSandboxTest : public SandboxTest {};

// Every call passes the same arguments, so a difference between two results can come only from the
// sandbox's settings and its random state.
std::vector<bool> fills(sdk::AdSandbox& sandbox, int n) {
    std::vector<bool> out;
    for (int i = 0; i < n; ++i)
        out.push_back(sandbox.decideLoad(AdNetwork::MobileAds, AdFormat::Banner, "u").fill);
    return out;
}

TEST_F(AdSandboxTest, TheSameSeedGivesTheSameDecisions) {
    sdk::SandboxConfig config;
    config.seed = 42;
    config.at(AdNetwork::MobileAds, AdFormat::Banner).fillRate = 0.5;
    sandbox().configure(config);
    const auto first = fills(sandbox(), 64);
    // Configuring again must restart the random sequence from the seed. If it went on from the
    // 65th draw, the second run would not match the first.
    sandbox().configure(config);
    EXPECT_EQ(fills(sandbox(), 64), first);
    // Both outcomes have to occur, or a sandbox that ignored the 0.5 rate and gave one constant
    // answer would pass the comparison above.
    EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), false), 0);
    config.seed = 43;
    sandbox().configure(config);
    EXPECT_NE(fills(sandbox(), 64), first);
}

// Offline, no network can fetch an ad: every load fails with that network's no-connection
// error, whatever the fill settings say, and fills again once the device is back online.
TEST_F(AdSandboxTest, OfflineLoadsFailWithTheNetworksConnectionError) {
    struct Case {
        AdNetwork network;
        AdFormat format;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {AdNetwork::MobileAds, AdFormat::Banner, 2, "Network error."},
        {AdNetwork::MobileAds, AdFormat::Rewarded, 2, "Network error."},
        {AdNetwork::Audience, AdFormat::Interstitial, 1000, "Network Error"},
        {AdNetwork::VideoAds, AdFormat::Rewarded, 5, "No connection: the load timed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(sdk::networkName(c.network));
        // The override is global, so each case forces it both ways and the loop ends with the
        // device online.
        engine::Reachability::setOverride(false);
        const sdk::LoadDecision offline = sandbox().decideLoad(c.network, c.format, "u");
        EXPECT_FALSE(offline.fill);
        EXPECT_EQ(offline.error.code, c.code);
        EXPECT_EQ(offline.error.message, c.message);
        engine::Reachability::setOverride(true);
        // The same request fills once the connection is back, which shows that the failure came
        // from the override and left nothing behind.
        EXPECT_TRUE(sandbox().decideLoad(c.network, c.format, "u").fill);
    }
}

TEST_F(AdSandboxTest, LatencyIsDrawnWithinItsRange) {
    setBehaviour(AdNetwork::Audience, AdFormat::Interstitial, [](sdk::FormatBehaviour& f) {
        f.latencyMin = 0.2;
        f.latencyMax = 0.9;
    });
    for (int i = 0; i < 50; ++i) {
        // The latency is a number inside the decision. Nothing waits for it here, so the loop
        // needs no ticks.
        const double latency =
            sandbox().decideLoad(AdNetwork::Audience, AdFormat::Interstitial, "p").latency;
        EXPECT_GE(latency, 0.2);
        EXPECT_LE(latency, 0.9);
    }
    // Deciding a load is enough to record a request: 50 decisions give 50 entries although no ad
    // was delivered.
    EXPECT_EQ(sandbox().ledger().count(LedgerKind::Request, AdNetwork::Audience), 50);
}

TEST_F(AdSandboxTest, TimersRunOnTheWorkerAtTheirGameTimeInOrder) {
    // "b" and "c" are due at the same time and must run in the order they were scheduled, while
    // "a" is scheduled later than "b" but due earlier.
    sandbox().schedule(0.5, [&] { record.add("b"); });
    sandbox().schedule(0.2, [&] { record.add("a"); });
    sandbox().schedule(0.5, [&] { record.add("c"); });
    // The clock stops just short of 0.2, then lands on it, so a timer runs on the tick that
    // reaches its time. The last step brings the clock to 0.2 + 0.3 = 0.5.
    tick(0.19);
    EXPECT_TRUE(record.lines().empty());
    tick(0.01);
    EXPECT_EQ(record.lines(), (std::vector<std::string>{"a"}));
    tick(0.3);
    EXPECT_EQ(record.lines(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(record.noneOn(testThread));
}

TEST_F(AdSandboxTest, ACancelledTimerNeverRuns) {
    const auto id = sandbox().schedule(0.1, [&] { record.add("x"); });
    sandbox().cancel(id);
    // Runs well past the due time of 0.1, so a timer that was merely delayed would still show up.
    tick(1);
    EXPECT_TRUE(record.lines().empty());
}

TEST_F(AdSandboxTest, ConcurrentDeliveryStillRunsEverythingOnTheWorker) {
    sandbox().setDelivery(sdk::Delivery::Concurrent);
    // Concurrent jobs may overlap, and a plain int could then lose increments.
    std::atomic<int> runs{0};
    for (int i = 0; i < 10; ++i) sandbox().schedule(0, [&] { ++runs; });
    tick();
    // A tick does not promise that concurrent jobs have finished. Waiting for all ten comes before
    // reading the count, and keeps runs alive while they still refer to it.
    ASSERT_TRUE(sandbox().waitDelivered(10));
    EXPECT_EQ(runs, 10);
}

TEST_F(AdSandboxTest, AFullScreenViewEndsByItselfAfterItsLength) {
    sdk::FullScreenDef def;
    def.viewLength = 1;
    def.end = sdk::ViewEnd::Skip;
    def.onEnd = [&](sdk::ViewEnd end) { record.add(sdk::viewEndName(end)); };
    ASSERT_TRUE(sandbox().openFullScreen(def));
    // One full-screen view at a time: the second open is refused and leaves no Show in the ledger,
    // which still counts 1 at the end.
    EXPECT_FALSE(sandbox().openFullScreen(def));
    EXPECT_TRUE(sandbox().screen().isShowing(AdNetwork::MobileAds, AdFormat::Interstitial));
    runFor(0.9);
    EXPECT_TRUE(record.lines().empty());
    EXPECT_NEAR(sandbox().screen().fullScreen()->elapsed, 0.9, 1e-9);
    // 0.9 + 0.1 reaches the view length of 1, so the view ends with the outcome set in def.end.
    tick(0.1);
    EXPECT_EQ(record.lines(), (std::vector<std::string>{"skip"}));
    EXPECT_FALSE(sandbox().screen().fullScreen().has_value());
    EXPECT_EQ(
        sandbox().ledger().count(LedgerKind::Show, AdNetwork::MobileAds, AdFormat::Interstitial),
        1);
}

TEST_F(AdSandboxTest, ClosingEarlyIsASkipAndWithoutAutoEndOnlyTheCloseEnds) {
    sandbox().edit([](sdk::SandboxConfig& c) { c.autoEnd = false; });
    sdk::FullScreenDef def;
    def.format = AdFormat::Rewarded;
    def.viewLength = 1;
    def.onEnd = [&](sdk::ViewEnd end) { record.add(sdk::viewEndName(end)); };
    ASSERT_TRUE(sandbox().openFullScreen(def));
    runFor(5);
    EXPECT_TRUE(record.lines().empty());
    // The view has been up for 5 with a length of 1, so closing it counts as complete.
    sandbox().closeFullScreen();
    // The end is reported through the worker, so it takes a tick after the close before record has
    // it.
    tick();
    EXPECT_EQ(record.lines(), (std::vector<std::string>{"complete"}));

    ASSERT_TRUE(sandbox().openFullScreen(def));
    // Half of the length has passed, so this close is a skip.
    tick(0.5);
    sandbox().closeFullScreen();
    tick();
    EXPECT_EQ(record.lines().back(), "skip");
}

TEST(AdLedger, CountsEverythingButKeepsOnlyTheLatestEntries) {
    AdLedger ledger;
    constexpr int kShows = 100000;  // days of play
    // Even steps add a rewarded show and odd ones an interstitial, giving 50000 of each.
    for (int i = 0; i < kShows; ++i) {
        ledger.add({static_cast<double>(i), LedgerKind::Show, AdNetwork::MobileAds,
                    i % 2 ? AdFormat::Interstitial : AdFormat::Rewarded, "unit", ""});
        ledger.add({static_cast<double>(i), LedgerKind::Close, AdNetwork::Audience,
                    AdFormat::Interstitial, "unit", ""});
    }
    EXPECT_EQ(ledger.count(LedgerKind::Show), kShows);
    EXPECT_EQ(ledger.count(LedgerKind::Show, AdNetwork::MobileAds, AdFormat::Rewarded), kShows / 2);
    // An empty network matches every network, so the filter narrows by format alone.
    EXPECT_EQ(ledger.count(LedgerKind::Close, std::nullopt, AdFormat::Interstitial), kShows);
    EXPECT_EQ(ledger.count(LedgerKind::Close, AdNetwork::MobileAds), 0);
    const auto recent = ledger.entries();
    ASSERT_EQ(recent.size(), AdLedger::kRecentEntries);
    EXPECT_EQ(recent.back().kind, LedgerKind::Close);
    EXPECT_EQ(recent.back().time, kShows - 1) << "the latest last";
    // Each step adds two entries with the same time, so N kept entries cover the last N / 2 steps.
    // With N = 200, the oldest would be at 100000 - 100 = 99900.
    EXPECT_EQ(recent.front().time, kShows - static_cast<double>(AdLedger::kRecentEntries) / 2);
    ledger.clear();
    EXPECT_EQ(ledger.count(LedgerKind::Show), 0);
    EXPECT_TRUE(ledger.entries().empty());
}

TEST_F(AdSandboxTest, ResetForgetsTimersLedgerAndScreen) {
    // Leaves one pending item of each kind, so that the reset has something to forget.
    sandbox().schedule(0.1, [&] { record.add("late"); });
    sandbox().record(LedgerKind::Load, AdNetwork::VideoAds, AdFormat::Rewarded, "r");
    sandbox().screen().addBanner(sdk::BannerState{});
    sandbox().reset();
    tick(1);
    EXPECT_TRUE(record.lines().empty());
    EXPECT_TRUE(sandbox().ledger().entries().empty());
    EXPECT_TRUE(sandbox().screen().visibleBanners(800, 600).empty());
    EXPECT_DOUBLE_EQ(sandbox().now(), 1);
}

}  // namespace
