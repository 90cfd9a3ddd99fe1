// Opening links: only safe web addresses reach the desktop, as an argument list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/platform.h"

namespace {

// Replaces the program launcher of LinkOpener with one that records argument lists, so the tests
// see what would be started without opening a browser. An accepted link reaches the launcher as a
// program name plus one argument; a refused one gets a log line and no launch. The launcher is
// process-wide, so TearDown clears it; the installed one points into the fixture and must not
// outlive it. The last test starts real processes and needs no fixture.
class LinkOpenerTest : public ::testing::Test {
  protected:
    std::vector<std::vector<std::string>> launched;
    engine::LogCapture log;
    void SetUp() override {
        engine::LinkOpener::setLauncher([this](const std::vector<std::string>& argv) {
            // Copies the list, since the reference is only good during the call.
            launched.push_back(argv);
            return true;
        });
    }
    void TearDown() override { engine::LinkOpener::setLauncher({}); }
};

TEST_F(LinkOpenerTest, HandsAWebAddressToXdgOpenAsOneArgument) {
    const std::string url = "https://play.google.com/store/apps/details?id=com.maker.game&hl=en";
    EXPECT_TRUE(engine::Platform::openURL(url));
    ASSERT_EQ(launched.size(), 1u);
    // The & of the query stays inside one element; no shell splits the address.
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", url}));
}

TEST_F(LinkOpenerTest, RefusesOtherSchemesAndShellCharactersWithALogLine) {
    // The first two fail by scheme. The others are https but hold characters such as $, ;, ` or |.
    for (const char* url : {"javascript:alert(document.cookie)", "file:///etc/passwd",
                            "https://example.com/$(touch /tmp/owned)", "https://example.com/a;ls",
                            "https://example.com/`id`", "https://example.com/x | sh"}) {
        // Without clearing, the line logged for an earlier address would satisfy the check for
        // this one.
        log.clear();
        EXPECT_FALSE(engine::LinkOpener::open(url)) << url;
        EXPECT_TRUE(log.contains("Refused to open the link")) << url;
    }
    EXPECT_TRUE(launched.empty());
}

TEST_F(LinkOpenerTest, ReportsALauncherThatDidNotStart) {
    // Takes the place of the recording launcher from SetUp.
    engine::LinkOpener::setLauncher([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(engine::LinkOpener::open("https://example.com"));
    EXPECT_TRUE(log.contains("Could not open the link"));
}

TEST_F(LinkOpenerTest, TheLogOnlyLauncherStartsNothingAndSaysSo) {
    engine::LinkOpener::setLauncher(engine::LinkOpener::logOnly());
    // This launcher reports success, so open returns true and logs its usual line after the
    // launcher's own.
    EXPECT_TRUE(engine::LinkOpener::open("https://example.com/privacy"));
    EXPECT_TRUE(
        log.contains("Link not handed to the desktop (headless): https://example.com/privacy"));
    EXPECT_TRUE(log.contains("Opened the link https://example.com/privacy"));
}

TEST(LinkOpenerSpawn, StartsAProgramFromPathAndFailsForAMissingOne) {
    // Given by bare name, so it is found through PATH.
    EXPECT_TRUE(engine::LinkOpener::spawnDetached({"true"}));
    engine::LogCapture log;
    // A program that cannot be started must be reported to the caller, even though the child runs
    // detached.
    EXPECT_FALSE(engine::LinkOpener::spawnDetached({"parkade-no-such-program-here"}));
    EXPECT_TRUE(log.contains("Could not start parkade-no-such-program-here"));
    // An empty list names no program to run.
    EXPECT_FALSE(engine::LinkOpener::spawnDetached({}));
}

}  // namespace
