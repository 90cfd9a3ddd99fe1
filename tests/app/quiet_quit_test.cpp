// A run that downloads nothing (the menu, a few frames) never loads the network library,
// not even to wait for its transfers, which never started, when it quits.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_session.h"

namespace {

bool networkLibraryLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libcurl") != std::string::npos) return true;
    return false;
}

TEST(QuietQuit, ARunThatFetchesNothingNeverLoadsTheNetworkLibrary) {
    // In a fresh copy of this test program, so that no other test has loaded it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const auto data = std::filesystem::path(::testing::TempDir()) / "parkade-quiet-quit";
            std::filesystem::remove_all(data);
            {
                app::AppOptions o;
                o.headless = true;
                o.dataDir = data.string();
                o.scene = "MainMenu";  // the menu fetches nothing at first
                o.seconds = 0.2;
                app::GameSession session(o);
                if (session.runHeadless() != 0) std::exit(2);
            }  // quits: cancels and waits for the transfers there are
            std::filesystem::remove_all(data);
            std::exit(networkLibraryLoaded() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
