// A window run whose game could not start (another copy holds its data folder) reports
// that and ends with exit code 1, without opening a window and without crashing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game_session.h"
#include "app/window_session.h"
#include "engine/platform/data_folder_lock.h"

namespace {

TEST(WindowSession, OnAFolderHeldByAnotherCopyEndsWithItsReason) {
    const auto data = std::filesystem::path(::testing::TempDir()) / "parkade-window-locked";
    std::filesystem::remove_all(data);
    std::string why;
    bool heldElsewhere = false;
    auto otherCopy = engine::DataFolderLock::take(data.string(), why, heldElsewhere);
    ASSERT_TRUE(otherCopy) << why;
    app::AppOptions o;
    o.dataDir = data.string();
    o.frames = 1;
    app::GameSession session(o);
    ASSERT_FALSE(session.startError().empty());
    app::WindowSession window(session);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(window.run(), 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("another copy of the game is running"), std::string::npos) << said;
    otherCopy.reset();
    std::filesystem::remove_all(data);
}

}  // namespace
