// Quitting never waits for the network: a remote-configuration server that takes the
// connection and never answers costs a headless run its settle budget once, and the game
// quits within half a second of its last frame.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "test_http_server.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

TEST(Quit, ASilentServerHoldsNeitherTheFramesNorTheQuit) {
    testhttp::TestHttpServer server;
    server.route("/config.json", testhttp::Route{200, "{}", {}, 60});
    const auto data = std::filesystem::path(::testing::TempDir()) / "parkade-quit-test";
    std::filesystem::remove_all(data);
    const std::string command = std::string(PARKADE_BINARY_DIR) + "/app/parkade --headless " +
                                "--seconds 0.5 --data-dir " + data.string() + " --remote-config " +
                                server.url("/config.json") + " 2>&1";
    const auto start = Clock::now();
    std::FILE* game = ::popen(command.c_str(), "r");
    ASSERT_NE(game, nullptr);
    std::string output;
    double lastFrameAt = -1;
    char line[4096];
    while (std::fgets(line, sizeof line, game)) {
        output += line;
        if (std::string(line).starts_with("Stopped after")) lastFrameAt = secondsSince(start);
    }
    const int status = ::pclose(game);
    const double total = secondsSince(start);
    std::filesystem::remove_all(data);
    EXPECT_EQ(status, 0) << output;
    ASSERT_GE(lastFrameAt, 0) << output;
    EXPECT_LT(lastFrameAt, 5.0) << "the frames waited for the server's time-out\n" << output;
    EXPECT_LT(total - lastFrameAt, 0.5) << "quitting waited\n" << output;
    EXPECT_NE(output.find("cancelled: the game is quitting"), std::string::npos) << output;
}

}  // namespace
