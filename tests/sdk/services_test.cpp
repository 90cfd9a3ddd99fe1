// The command-line options and the engine module that ticks the clients.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/platform/reachability.h"
#include "sdk/remoteconfig/remote_config_service.h"
#include "sdk/services/service_options.h"
#include "sdk/services/services_module.h"
#include "sdk_fixture.h"

namespace {

using sdk::ServiceOptions;

// Runs command-line options through parsing, through applying them to the process-wide services,
// and on to the module that moves the sandbox forward each frame. Parsing only fills a
// ServiceOptions value, while applying changes reachability, the sandbox config and the remote
// config address. Those outlive a test, so the teardown restores the ones the base fixture does
// not cover before handing over to it. Other cases pick between the bundled sandbox file and one
// in the data folder, and count frames against a scheduled call.
class ServiceOptionsTest : public sdktest::SandboxTest {
  protected:
    void TearDown() override {
        engine::Reachability::setOverride(std::nullopt);
        sdk::remoteconfig::RemoteConfigService::instance().reset();
        SandboxTest::TearDown();
    }
};

TEST_F(ServiceOptionsTest, ReadsItsOptionsAndLeavesTheRest) {
    std::string error;
    // The seed and headless options are not read here, yet they cause no error, even when they
    // stand between or after known ones.
    auto o = ServiceOptions::parse({"--seed", "4", "--offline", "--ads-sandbox", "a.json",
                                    "--remote-config", "https://example.com/c.json", "--headless"},
                                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->offline);
    EXPECT_EQ(o->adsSandboxFile, "a.json");
    EXPECT_EQ(o->remoteConfigUrl, "https://example.com/c.json");
}

TEST_F(ServiceOptionsTest, RefusesAMissingValueAndAnAddressOfAnotherKind) {
    std::string error;
    // The option is the last argument, so there is nothing to take as its value.
    EXPECT_FALSE(ServiceOptions::parse({"--ads-sandbox"}, error));
    EXPECT_EQ(error, "--ads-sandbox needs a value");
    EXPECT_FALSE(ServiceOptions::parse({"--remote-config", "javascript:alert(1)"}, error));
    EXPECT_TRUE(ServiceOptions::parse({"--remote-config", "file:///tmp/c.json"}, error));
}

TEST_F(ServiceOptionsTest, ApplyingSetsReachabilityTheSandboxAndTheAddress) {
    // The process id keeps test processes running side by side from writing to the same file.
    const std::string file =
        ::testing::TempDir() + "/sandbox_options_" + std::to_string(::getpid()) + ".json";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the options are applied.
    std::ofstream(file) << R"({"seed": 9, "mobileads": {"banner": {"fill": false}}})";
    EXPECT_TRUE(sdk::applyServiceOptions(
        {"--offline", "--ads-sandbox", file, "--remote-config", "http://127.0.0.1:9/c.json"}));
    EXPECT_FALSE(engine::Reachability::isOnline());
    EXPECT_EQ(sandbox().config().seed, 9u);
    EXPECT_EQ(sandbox().config().at(sdk::AdNetwork::MobileAds, sdk::AdFormat::Banner).fillRate, 0);
    EXPECT_EQ(sdk::remoteconfig::RemoteConfigService::instance().url(),
              "http://127.0.0.1:9/c.json");
    std::remove(file.c_str());
}

TEST_F(ServiceOptionsTest, ABadSandboxFileIsLoggedAndChangesNothing) {
    const std::string file =
        ::testing::TempDir() + "/sandbox_bad_" + std::to_string(::getpid()) + ".json";
    std::ofstream(file) << R"({"mobileads": {"banner": {"fil": true}}})";
    // The capture has to exist before the options are applied, or the message would be logged with
    // nothing collecting it.
    engine::LogCapture log;
    EXPECT_FALSE(sdk::applyServiceOptions({"--ads-sandbox", file}));
    EXPECT_TRUE(log.contains("mobileads.banner.fil: is not a key of a format"));
    // Seed 1 is the starting value, so the refused file left it alone.
    EXPECT_EQ(sandbox().config().seed, 1u);
    std::remove(file.c_str());
}

TEST_F(ServiceOptionsTest, TheBundledSandboxFileIsUsableAndNamesThePlacements) {
    EXPECT_TRUE(sandbox().loadFile(engine::Paths::bundledFile("sdk/ads_sandbox.json")));
    EXPECT_EQ(sandbox().config().videoPlacementFormat("Rewarded"), sdk::AdFormat::Rewarded);
    EXPECT_EQ(sandbox().config().at(sdk::AdNetwork::MobileAds, sdk::AdFormat::Rewarded).viewLength,
              1);
}

TEST_F(ServiceOptionsTest, ASandboxFileInTheDataFolderReplacesTheBundledOne) {
    const std::string dir =
        ::testing::TempDir() + "/sdk-services-data-" + std::to_string(::getpid());
    // The data folder goes with everything in it, however the test ends.
    struct RemoveAfter {
        std::string dir;
        ~RemoveAfter() {
            // The overload with an error code reports failure without throwing a filesystem error,
            // which must not escape a destructor.
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    } removeAfter{dir};
    engine::Paths::setDataDir(dir);
    const std::string own = dir + "/ads_sandbox.json";
    // A file left by an earlier run under the same process id would make the first check find the
    // wrong path.
    std::remove(own.c_str());
    EXPECT_EQ(sdk::AdSandbox::defaultFilePath(),
              engine::Paths::bundledFile("sdk/ads_sandbox.json"));
    std::ofstream(own) << "{}";
    // The same call now answers differently, so the path is worked out from the files present at
    // each call and not remembered.
    EXPECT_EQ(sdk::AdSandbox::defaultFilePath(), own);
}

// The module ticks the sandbox with unscaled time: a paused game still sees ads end.
TEST_F(ServiceOptionsTest, TheModuleTicksTheSandboxWithUnscaledTime) {
    sdktest::SceneHost host;
    host.engine.addModule(std::make_unique<sdk::ServicesModule>());
    // At this scale, 0.5 seconds of game time would take 50000 real seconds, so the call can only
    // come due through unscaled time.
    host.engine.time().timeScale = 0.00001f;
    sandbox().schedule(0.5, [&] { record.add("due"); });
    // 29 frames make about 0.483 seconds, just short of 0.5. The 30th reaches it, and the 31st
    // covers rounding in the sum of sixtieths.
    for (int i = 0; i < 29; ++i) host.frame(1.0 / 60);
    EXPECT_TRUE(record.lines().empty());
    host.frame(1.0 / 60);
    host.frame(1.0 / 60);
    EXPECT_EQ(record.lines(), (std::vector<std::string>{"due"}));
}

}  // namespace
