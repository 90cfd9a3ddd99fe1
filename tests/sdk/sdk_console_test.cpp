// The console commands of the service clients.

#include <gtest/gtest.h>

#include "engine/console/console.h"
#include "engine/console/core_commands.h"
#include "engine/core/log.h"
#include "engine/platform/reachability.h"
#include "sdk/console/sdk_console.h"
#include "sdk/mobileads/interstitial_ad.h"
#include "sdk/remoteconfig/remote_config.h"
#include "sdk/remoteconfig/remote_config_service.h"
#include "sdk_fixture.h"

namespace {

using sdk::AdFormat;
using sdk::AdNetwork;

// The console's view of a test: frames are sandbox ticks.
class TestContext : public engine::ConsoleContext {
  public:
    explicit TestContext(engine::Engine& e) : engine_(e) {}
    engine::Engine& engine() override { return engine_; }
    // Seconds become ticks of 0.1, and adding 0.5 before the cast rounds to the nearest tick: 1.1
    // gives 11.5, cut to 11. Without it, a product just below a whole number would lose a tick.
    void runFor(double seconds) override { runFrames(static_cast<int>(seconds * 10 + 0.5)); }
    void runFrames(int frames) override {
        for (int i = 0; i < frames; ++i) sdk::AdSandbox::instance().tick(0.1);
    }
    // Ten frames a second matches the 0.1 second step in runFrames; the two have to change
    // together.
    double framesPerSecond() const override { return 10; }
    void setFramesPerSecond(double) override {}
    engine::LogCapture& log() override { return log_; }

  private:
    engine::Engine& engine_;
    engine::LogCapture log_;
};

class SdkConsoleTest : public sdktest::SandboxTest {
  protected:
    sdktest::SceneHost host;
    // Keeps a reference to the engine inside host, so host must stay declared above it: members
    // are built in order of declaration and destroyed in reverse.
    TestContext ctx{host.engine};
    engine::Console console;

    void SetUp() override {
        SandboxTest::SetUp();
        engine::addCoreCommands(console);  // the services' commands replace the placeholders
        sdk::addServiceCommands(console);
    }
    // Reachability and the remote config objects are process-wide, so whatever a command set would
    // reach the next test. The base class resets only the ad clients and the reachability.
    void TearDown() override {
        engine::Reachability::setOverride(std::nullopt);
        sdk::remoteconfig::RemoteConfigService::instance().reset();
        sdk::remoteconfig::RemoteConfig::DefaultInstance().ResetForTests();
        SandboxTest::TearDown();
    }
    engine::CommandResult run(const std::string& line) { return console.execute(ctx, line); }
    void ok(const std::string& line) {
        auto r = run(line);
        EXPECT_TRUE(r.ok) << line << ": " << r.message;
    }
    void fails(const std::string& line, const std::string& part = {}) {
        auto r = run(line);
        EXPECT_FALSE(r.ok) << line;
        EXPECT_NE(r.message.find(part), std::string::npos) << line << ": " << r.message;
    }
    // Ticks one second, so the configured latency has to be shorter than that: the callback writes
    // to the local out by reference and must have run before this returns. A load that gives no ad
    // leaves the result null, which the caller has to check.
    std::shared_ptr<sdk::mobileads::InterstitialAd> loadInterstitial() {
        std::shared_ptr<sdk::mobileads::InterstitialAd> out;
        sdk::mobileads::InterstitialAd::Load("unit", {}, [&](auto ad, auto) { out = ad; });
        ctx.runFor(1);
        return out;
    }
};

TEST_F(SdkConsoleTest, NetSetsTheReachabilityTheGameSees) {
    ok("net offline");
    EXPECT_FALSE(engine::Reachability::isOnline());
    ok("net online");
    EXPECT_TRUE(engine::Reachability::isOnline());
    ok("net auto");
    // Auto is checked by the missing override and not by isOnline, whose answer the test no longer
    // fixes at this point.
    EXPECT_FALSE(engine::Reachability::override().has_value());
    fails("net sideways", "usage: net");
}

TEST_F(SdkConsoleTest, AdsFillChoosesNetworksAndFormatsWithStars) {
    // The stars first set each cell to 0, then the narrower command raises one. The banner shares
    // its network and the videoads interstitial shares its format, so both staying at 0 shows that
    // the two names are matched together.
    ok("ads fill * * no");
    ok("ads fill mobileads interstitial yes");
    // This is a copy taken now; the check after the next command has to read the sandbox again to
    // see the change.
    const sdk::SandboxConfig c = sandbox().config();
    EXPECT_EQ(c.at(AdNetwork::MobileAds, AdFormat::Interstitial).fillRate, 1);
    EXPECT_EQ(c.at(AdNetwork::MobileAds, AdFormat::Banner).fillRate, 0);
    EXPECT_EQ(c.at(AdNetwork::VideoAds, AdFormat::Interstitial).fillRate, 0);
    ok("ads fill audience * yes");
    EXPECT_EQ(sandbox().config().at(AdNetwork::Audience, AdFormat::Native).fillRate, 1);
    fails("ads fill admob banner yes", "usage: ads");
    fails("ads fill mobileads poster yes", "usage: ads");
    fails("ads fill mobileads banner maybe", "usage: ads");
}

TEST_F(SdkConsoleTest, LatencyAndViewLengthAreGameSeconds) {
    // These commands name no network or format, so one arbitrary cell, audience rewarded, is
    // enough to see them arrive. The single number sets both ends of the latency range, which
    // makes the wait exactly 2.
    ok("ads latency 2");
    ok("ads view-length 3");
    ok("ads view skip");
    const sdk::FormatBehaviour f = sandbox().config().at(AdNetwork::Audience, AdFormat::Rewarded);
    EXPECT_EQ(f.latencyMin, 2);
    EXPECT_EQ(f.latencyMax, 2);
    EXPECT_EQ(f.viewLength, 3);
    EXPECT_EQ(f.viewEnd, sdk::ViewEnd::Skip);
    fails("ads latency -1", "usage");
    fails("ads latency soon", "usage");
    fails("ads view maybe", "usage");
}

TEST_F(SdkConsoleTest, ExpectShowingAndShownFollowTheScreenAndTheLedger) {
    // Half a second fits inside the one second that loadInterstitial ticks; a latency above that
    // would leave the ad null.
    ok("ads latency 0.5");
    ok("ads view-length 1");
    auto ad = loadInterstitial();
    ASSERT_TRUE(ad);
    // A loaded ad counts neither as showing nor as shown until Show is called.
    ok("expect showing mobileads interstitial no");
    ok("expect shown mobileads interstitial 0");
    ad->Show();
    // No tick runs between Show and these checks, so both the screen and the count must change
    // within the call itself.
    ok("expect showing mobileads interstitial yes");
    ok("expect showing * * yes");
    ok("expect showing videoads interstitial no");
    fails("expect showing mobileads interstitial no",
          "expected mobileads interstitial not showing");
    ok("expect shown mobileads interstitial 1");
    ok("expect shown * interstitial 1");
    fails("expect shown mobileads interstitial 2",
          "expected 2 shows of mobileads interstitial, got 1");
    // Eleven ticks carry the one second view past its end, with one tick to spare for rounding.
    ctx.runFor(1.1);
    ok("expect showing * * no");
    ok("ads clear");
    // The count was 1 before the clear, so 0 here shows that the ledger was emptied; the ad
    // leaving the screen does not lower it.
    ok("expect shown mobileads interstitial 0");
    fails("expect shown mobileads interstitial lots", "usage");
}

TEST_F(SdkConsoleTest, RemoteSetsKeysClearsAndChoosesOutcomes) {
    auto& service = sdk::remoteconfig::RemoteConfigService::instance();
    auto& config = sdk::remoteconfig::RemoteConfig::DefaultInstance();
    // Starting from no keys is what lets the count of 4 at the end speak for the commands of this
    // test alone.
    ok("remote clear");
    ok("remote AdsPriority 3");
    ok("remote admobAds true");
    // A bare address is not JSON, yet it is taken as a string, while 3.x and [1, below are
    // refused.
    ok("remote crossPromoImage http://127.0.0.1:1/tile.png");
    // Two layers of quoting are removed: the console takes off the outer quotes and backslashes,
    // leaving a quoted JSON string, and reading that as JSON leaves the plain address.
    ok("remote crossPromoImageLink \"\\\"https://example.com\\\"\"");
    fails("remote AdsPriority 3.x", "remote AdsPriority");
    fails("remote list [1,", "remote list");
    ASSERT_TRUE(config.FetchAsync(std::chrono::seconds(0)).Wait(20));
    config.ActivateAsync();
    // Still 3, so the refused 3.x did not disturb the earlier value. The refused list added no key
    // either, which the count of 4 confirms.
    EXPECT_EQ(config.GetValue("AdsPriority").LongValue(), 3);
    EXPECT_TRUE(config.GetValue("admobAds").BooleanValue());
    EXPECT_EQ(config.GetValue("crossPromoImage").StringValue(), "http://127.0.0.1:1/tile.png");
    EXPECT_EQ(config.GetValue("crossPromoImageLink").StringValue(), "https://example.com");
    EXPECT_EQ(config.Keys().size(), 4u);

    // After the word outcome, the next word picks how fetches end instead of being stored as a
    // value, so an unknown one is answered with the usage text.
    ok("remote outcome throttled");
    EXPECT_EQ(service.outcome(), sdk::remoteconfig::FetchOutcome::Throttled);
    ok("remote outcome pending");
    EXPECT_EQ(service.outcome(), sdk::remoteconfig::FetchOutcome::Pending);
    fails("remote outcome never", "usage: remote");
    fails("remote", "usage: remote");
}

TEST_F(SdkConsoleTest, TheCommandsAreListedInHelp) {
    std::string all;
    // The lines are joined so that a fragment may come from whichever command lists it; order and
    // surrounding text are left free.
    for (const auto& line : console.help()) all += line + "\n";
    for (const char* word : {"net online|offline", "remote KEY JSON", "ads fill NETWORK FORMAT",
                             "expect showing", "expect shown"})
        EXPECT_NE(all.find(word), std::string::npos) << word;
}

}  // namespace
