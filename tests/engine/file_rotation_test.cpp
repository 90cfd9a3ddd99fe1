// Files the game only appends to stay within a size: the log and the analytics events
// rotate to "<file>.1", "<file>.2", the oldest dropped; in-memory records keep the latest.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/event_journal.h"
#include "engine/core/file_rotation.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

class FileRotationTest : public ::testing::Test {
  protected:
    // Anything left in the directory by an earlier run is removed, since leftover rotated files
    // would upset the checks on which files exist.
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The log's file and limit are set for the whole program, so they are reset here before
        // the directory is removed.
        Log::openFile("");
        Log::setFileLimit({});
        fs::remove_all(dir);
    }
    std::uintmax_t sizeOf(const std::string& name) const {
        std::error_code ec;
        const auto n = fs::file_size(dir / name, ec);
        // A file that is missing counts as 0 bytes instead of throwing.
        return ec ? 0 : n;
    }
    // The process id keeps test programs that run at the same time out of each other's files.
    fs::path dir = fs::path(::testing::TempDir()) / ("rotation-" + std::to_string(::getpid()));
};

TEST_F(FileRotationTest, AFullFileMovesUpAndTheOldestIsDropped) {
    const std::string file = (dir / "events.jsonl").string();
    const RotationLimit limit{100, 2};
    // Each round writes 120 bytes of its own digit, over the limit of 100, so each one rotates.
    // After round 4 the first old file holds 4s and the second 3s; the 1s and 2s are gone.
    for (int round = 1; round <= 4; ++round) {
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file before its size is checked.
        std::ofstream(file) << std::string(120, static_cast<char>('0' + round));
        EXPECT_TRUE(rotateIfFull(file, limit));
    }
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(std::ifstream(rotatedName(file, 1)).get(), '4');
    EXPECT_EQ(std::ifstream(rotatedName(file, 2)).get(), '3');
    EXPECT_FALSE(fs::exists(rotatedName(file, 3)));
    std::ofstream(file) << "short";
    EXPECT_FALSE(rotateIfFull(file, limit)) << "not full yet";
    EXPECT_FALSE(rotateIfFull((dir / "absent").string(), limit));
}

TEST_F(FileRotationTest, TheLogFileStaysWithinItsLimitAndKeepsItsLatestLines) {
    Log::setFileLimit({4096, 1});
    Log::setStderr(false);
    ASSERT_TRUE(Log::openFile((dir / "parkade.log").string()));
    // Each text is at least 46 characters, so 2000 of them come to over 92000 bytes, more than
    // twenty times the limit.
    for (int i = 0; i < 2000; ++i) Log::info("line " + std::to_string(i) + std::string(40, '.'));
    Log::info("the last line");
    Log::setStderr(true);
    // The extra 128 bytes leave room for a line that crosses the limit.
    EXPECT_LE(sizeOf("parkade.log"), 4096u + 128);
    EXPECT_GT(sizeOf("parkade.log.1"), 4000u);
    EXPECT_FALSE(fs::exists(dir / "parkade.log.2")) << "one old file kept";
    std::ifstream in(dir / "parkade.log");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("the last line"), std::string::npos);
}

TEST_F(FileRotationTest, LongLivedRecordsKeepOnlyTheirLatestEntries) {
    EventJournal::clear();
    // Ten entries too many, so e0 to e9 fall out and e10 becomes the oldest.
    for (std::size_t i = 0; i < EventJournal::kKept + 10; ++i)
        EventJournal::record("e" + std::to_string(i));
    const auto events = EventJournal::events();
    ASSERT_EQ(events.size(), EventJournal::kKept);
    EXPECT_EQ(events.front(), "e10");
    EventJournal::clear();

    LogCapture capture(3);
    Log::setStderr(false);
    for (const char* t : {"a1", "a2", "a3", "a4"}) Log::info(t);
    Log::setStderr(true);
    EXPECT_FALSE(capture.contains("a1"));
    EXPECT_EQ(capture.lines().size(), 3u);
    EXPECT_TRUE(capture.contains("a4"));
}

}  // namespace
