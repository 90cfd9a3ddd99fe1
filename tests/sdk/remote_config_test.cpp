// Remote configuration fetched for real: from a local HTTP server and from the bundled file.

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/log.h"
#include "sdk/remoteconfig/app.h"
#include "sdk/remoteconfig/remote_config.h"
#include "sdk/remoteconfig/remote_config_service.h"
#include "test_http_server.h"

namespace {

using namespace sdk::remoteconfig;
using testhttp::Route;

// Fetches configuration through the client and checks what its typed getters serve, from a local
// server, from the bundled document or from outcomes set by hand. A test prepares a route or the
// service, fetches, activates and then reads values and the fetch info. Fetched values are not
// visible until activation, so the fetch helper does both steps, and the tests about activation or
// caching call the client directly. The client and the service are process-wide single instances,
// which is why they are reset before and after each test.
class RemoteConfigTest : public ::testing::Test {
  protected:
    RemoteConfig& config = RemoteConfig::DefaultInstance();
    RemoteConfigService& service = RemoteConfigService::instance();
    testhttp::TestHttpServer server;

    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }
    // Both halves are needed: the client keeps values and fetch info, and the service keeps its
    // URL, keys, timeout and forced outcome. Either would leak into the next test.
    void resetAll() {
        config.ResetForTests();
        service.reset();
    }
    /// Fetches from the server's path and activates; the fetch task.
    Task<void> fetchFrom(const std::string& path) {
        service.setUrl(server.url(path));
        return fetch();
    }
    Task<void> fetch() {
        // An age of zero accepts no cached result, so each call really fetches.
        Task<void> task = config.FetchAsync(std::chrono::seconds(0));
        // Wait reports that the task finished, not that it succeeded. A failed fetch passes this
        // line, and the caller examines the returned task.
        EXPECT_TRUE(task.Wait(20));
        // Also run after a failed fetch, which lets the tests check that activating then leaves
        // the earlier values in place.
        config.ActivateAsync();
        return task;
    }
};

TEST_F(RemoteConfigTest, ASuccessfulFetchServesTypedValuesAfterActivation) {
    server.route("/config.json",
                 Route{200, R"({"AdsPriority": 2.9, "admobAds": true, "fbAds": "false",
        "crossPromoImage": "http://127.0.0.1/x.png", "nested": {"a": [1, 2]}, "gone": null})"});
    Task<void> task = fetchFrom("/config.json");
    EXPECT_TRUE(task.IsCompletedSuccessfully()) << task.Exception();
    const ConfigInfo info = config.Info();
    EXPECT_EQ(info.LastFetchStatus, FetchStatus::Success);
    // The long view cuts 2.9 down to 2 while the double view keeps it; both read the same stored
    // text.
    EXPECT_EQ(config.GetValue("AdsPriority").LongValue(), 2);
    EXPECT_DOUBLE_EQ(config.GetValue("AdsPriority").DoubleValue(), 2.9);
    EXPECT_TRUE(config.GetValue("admobAds").BooleanValue());
    // A JSON string, not a boolean; the view goes by the text.
    EXPECT_FALSE(config.GetValue("fbAds").BooleanValue());
    EXPECT_EQ(config.GetValue("crossPromoImage").StringValue(), "http://127.0.0.1/x.png");
    // Nested values are served as compact JSON, without the spaces the document had.
    EXPECT_EQ(config.GetValue("nested").StringValue(), R"({"a":[1,2]})");
    // A null member counts as absent, so the lookup falls through to the static zero value.
    EXPECT_EQ(config.GetValue("gone").Source(), ValueSource::StaticValue);
    EXPECT_EQ(config.GetValue("admobAds").Source(), ValueSource::RemoteValue);
}

TEST_F(RemoteConfigTest, ValuesWaitForActivation) {
    server.route("/c", Route{200, R"({"admobAds": true})"});
    service.setUrl(server.url("/c"));
    // Not done through fetchFrom, because that would activate as well and the values could not be
    // seen waiting.
    ASSERT_TRUE(config.FetchAsync(std::chrono::seconds(0)).Wait(20));
    EXPECT_FALSE(config.GetValue("admobAds").BooleanValue());
    // The result says whether there was something new to put in force, so the second activation
    // gives false even though nothing went wrong.
    EXPECT_TRUE(config.ActivateAsync().Result());
    EXPECT_TRUE(config.GetValue("admobAds").BooleanValue());
    EXPECT_FALSE(config.ActivateAsync().Result()) << "nothing new to activate";
}

TEST_F(RemoteConfigTest, TooManyRequestsIsThrottledUntilRetryAfter) {
    server.route("/c", Route{429, "slow down", {{"Retry-After", "120"}}});
    const auto before = std::chrono::system_clock::now();
    Task<void> task = fetchFrom("/c");
    const auto after = std::chrono::system_clock::now();
    EXPECT_TRUE(task.IsFaulted());
    const ConfigInfo info = config.Info();
    EXPECT_EQ(info.LastFetchStatus, FetchStatus::Failure);
    EXPECT_EQ(info.LastFetchFailureReason, FetchFailureReason::Throttled);
    // The moment the client added the 120 seconds is not known exactly, but it lies between before
    // and after, so the end time must lie between those two plus 120.
    EXPECT_GE(info.ThrottledEndTime, before + std::chrono::seconds(120));
    EXPECT_LE(info.ThrottledEndTime, after + std::chrono::seconds(120));
    EXPECT_FALSE(ConfigInfo::formatTime(info.ThrottledEndTime).empty());
}

TEST_F(RemoteConfigTest, AHugeRetryAfterIsHeldToADay) {
    // Seconds past any clock's range, and an HTTP date thousands of years away.
    for (const char* retryAfter : {"99999999999999999", "Fri, 31 Dec 9999 23:59:59 GMT"}) {
        SCOPED_TRACE(retryAfter);
        // Replaces the route of the previous pass, so both header forms, seconds and date, go
        // through the same path and meet the same 24-hour limit.
        server.route("/c", Route{429, "slow down", {{"Retry-After", retryAfter}}});
        const auto before = std::chrono::system_clock::now();
        EXPECT_TRUE(fetchFrom("/c").IsFaulted());
        const auto after = std::chrono::system_clock::now();
        const ConfigInfo info = config.Info();
        EXPECT_EQ(info.LastFetchFailureReason, FetchFailureReason::Throttled);
        EXPECT_GE(info.ThrottledEndTime, before + std::chrono::hours(24));
        EXPECT_LE(info.ThrottledEndTime, after + std::chrono::hours(24));
    }
}

TEST_F(RemoteConfigTest, AServerErrorIsAFailedFetchThatKeepsTheOldValues) {
    server.route("/good", Route{200, R"({"admobAds": true})"});
    server.route("/broken", Route{500, "oops"});
    fetchFrom("/good");
    // Starts after the good fetch, so the status code can only have been logged by the failing
    // one.
    engine::LogCapture log;
    EXPECT_TRUE(fetchFrom("/broken").IsFaulted());
    EXPECT_EQ(config.Info().LastFetchStatus, FetchStatus::Failure);
    EXPECT_EQ(config.Info().LastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_TRUE(config.GetValue("admobAds").BooleanValue());
    EXPECT_TRUE(log.contains("500"));
}

TEST_F(RemoteConfigTest, DocumentsThatAreNotJsonObjectsFailWithALogLine) {
    // In turn: not JSON, JSON cut short, valid JSON that is not an object, an empty body, and
    // bytes that are not text. The status is 200 each time, so the failure has to come from
    // reading the body.
    for (const char* body : {"<html>garbage</html>", "{\"a\": ", "[1, 2, 3]", "", "\x01\x02\xff"}) {
        server.route("/bad", Route{200, body});
        // A new capture in each pass, so that a line logged for an earlier body cannot satisfy
        // this one.
        engine::LogCapture log;
        EXPECT_TRUE(fetchFrom("/bad").IsFaulted()) << body;
        EXPECT_EQ(config.Info().LastFetchFailureReason, FetchFailureReason::Error) << body;
        EXPECT_TRUE(log.contains("Remote config fetch failed")) << body;
    }
}

TEST_F(RemoteConfigTest, ASlowServerFailsAtTheTimeOut) {
    // The answer is held back for 3 seconds against a timeout of 1, so the fetch ends while the
    // server is still waiting.
    server.route("/slow", Route{200, "{}", {}, 3.0});
    service.setTimeout(1);
    EXPECT_TRUE(fetchFrom("/slow").IsFaulted());
    EXPECT_EQ(config.Info().LastFetchFailureReason, FetchFailureReason::Error);
}

TEST_F(RemoteConfigTest, TheBundledDocumentServesTheThirtyThreeKeys) {
    // No URL is set after the reset, which leaves the service on its bundled document.
    Task<void> task = fetch();
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << task.Exception() << " from " << service.url();
    EXPECT_EQ(config.Keys().size(), 33u);
    EXPECT_EQ(config.GetValue("AdsPriority").LongValue(), 1);
    EXPECT_TRUE(config.GetValue("admobAds").BooleanValue());
    EXPECT_TRUE(config.GetValue("gameplaydancescreen").BooleanValue());
    EXPECT_EQ(config.GetValue("crossPromoImage").StringValue(), "");
    // The text is empty, but the key is in the document, so the source is remote; an empty value
    // is not a missing one.
    EXPECT_EQ(config.GetValue("crossPromoImage").Source(), ValueSource::RemoteValue);
}

TEST_F(RemoteConfigTest, DefaultsFillKeysTheServiceLeavesOut) {
    // Leaves the service with an empty document, so the fetch succeeds without bringing a key and
    // the defaults show through.
    service.clear();
    config.SetDefaultsAsync({{"AdsPriority", 1}, {"admobAds", true}, {"crossPromoImage", ""}});
    fetch();
    EXPECT_EQ(config.GetValue("AdsPriority").LongValue(), 1);
    EXPECT_EQ(config.GetValue("AdsPriority").Source(), ValueSource::DefaultValue);
    EXPECT_TRUE(config.GetValue("admobAds").BooleanValue());
    // This key is neither served nor given a default, so it reads as the static zero.
    EXPECT_FALSE(config.GetValue("startBtnAds").BooleanValue());
    EXPECT_EQ(config.GetValue("MainMenuAdFrequency").DoubleValue(), 0);
}

TEST_F(RemoteConfigTest, ServedKeysOverrideTheDocumentFromTheNextFetch) {
    server.route("/c", Route{200, R"({"admobAds": true, "AdsPriority": 1})"});
    // Served over the document's own value: the document says 1 and the client reads 3, while
    // admobAds, which has no such key, keeps what the document says.
    service.setKey("AdsPriority", 3);
    fetchFrom("/c");
    EXPECT_EQ(config.GetValue("AdsPriority").LongValue(), 3);
    EXPECT_TRUE(config.GetValue("admobAds").BooleanValue());
    // Comes before the next setKey, so that fbAds is the only key served and admobAds goes back to
    // false.
    service.clear();
    service.setKey("fbAds", true);
    fetch();
    EXPECT_FALSE(config.GetValue("admobAds").BooleanValue());
    EXPECT_TRUE(config.GetValue("fbAds").BooleanValue());
    EXPECT_EQ(server.requests("/c"), 1) << "an emptied document is served without the server";
}

TEST_F(RemoteConfigTest, ForcedOutcomesSetTheLastFetchStatus) {
    service.setOutcome(FetchOutcome::Pending);
    // A pending outcome still completes the task without a fault; only the fetch info tells it
    // from a success.
    EXPECT_FALSE(fetch().IsFaulted());
    EXPECT_EQ(config.Info().LastFetchStatus, FetchStatus::Pending);
    service.setOutcome(FetchOutcome::Throttled);
    fetch();
    EXPECT_EQ(config.Info().LastFetchFailureReason, FetchFailureReason::Throttled);
    // A throttled outcome set by hand has no Retry-After header, yet it must still give an end
    // time in the future.
    EXPECT_GT(config.Info().ThrottledEndTime, std::chrono::system_clock::now());
    service.setOutcome(FetchOutcome::Failure);
    fetch();
    EXPECT_EQ(config.Info().LastFetchFailureReason, FetchFailureReason::Error);
    service.setOutcome(FetchOutcome::Success);
    fetch();
    EXPECT_EQ(config.Info().LastFetchStatus, FetchStatus::Success);
}

TEST_F(RemoteConfigTest, AFreshCachedFetchDoesNotAskTheServerAgain) {
    server.route("/c", Route{200, "{}"});
    service.setUrl(server.url("/c"));
    ASSERT_TRUE(config.FetchAsync(std::chrono::hours(12)).Wait(20));
    // The first result is well under 12 hours old, so this call finishes from the cache and the
    // server's count stays at 1. The later call with an age of zero raises it to 2.
    ASSERT_TRUE(config.FetchAsync(std::chrono::hours(12)).Wait(20));
    EXPECT_EQ(server.requests("/c"), 1);
    ASSERT_TRUE(config.FetchAsync(std::chrono::seconds(0)).Wait(20));
    EXPECT_EQ(server.requests("/c"), 2);
}

TEST_F(RemoteConfigTest, ContinuationsRunOnTheClientsThreadInOrder) {
    const auto testThread = std::this_thread::get_id();
    service.setDependencyStatus(DependencyStatus::UnavailableMissing);
    // Atomic because the continuation writes it on another thread than the one that reads it.
    std::atomic<bool> onOtherThread{false};
    auto done = App::CheckAndFixDependenciesAsync().ContinueWith([&](Task<DependencyStatus> t) {
        onOtherThread = std::this_thread::get_id() != testThread;
        return std::string(dependencyStatusName(t.Result()));
    });
    // Must come before the checks and before the test returns, since the continuation refers to
    // locals of this function.
    ASSERT_TRUE(done.Wait(20));
    EXPECT_TRUE(onOtherThread);
    EXPECT_EQ(done.Result(), "UnavailableMissing");
    EXPECT_EQ(App::DefaultInstance().Name(), "[DEFAULT]");
}

TEST_F(RemoteConfigTest, AThrowingContinuationFaultsItsTask) {
    auto t = App::CheckAndFixDependenciesAsync().ContinueWith(
        [](Task<DependencyStatus>) -> int { throw std::runtime_error("handler broke"); });
    ASSERT_TRUE(t.Wait(20));
    EXPECT_TRUE(t.IsFaulted());
    EXPECT_EQ(t.Exception(), "handler broke");
    // Reading the result of a faulted task gives the type's zero and does not throw again.
    EXPECT_EQ(t.Result(), 0);
}

TEST_F(RemoteConfigTest, FetchAndActivateChainsBoth) {
    server.route("/c", Route{200, R"({"SplashBanner": 1})"});
    service.setUrl(server.url("/c"));
    auto t = config.FetchAndActivateAsync();
    ASSERT_TRUE(t.Wait(20));
    // The chained task carries the result of the activation: true, because this first fetch
    // brought new values.
    EXPECT_TRUE(t.Result());
    EXPECT_TRUE(config.GetValue("SplashBanner").BooleanValue());
    // Gives the client up to 10 seconds to finish its queued work, which must not outlast the
    // chain.
    EXPECT_TRUE(RemoteConfig::WaitIdle(10));
}

}  // namespace
