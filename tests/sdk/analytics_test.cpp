// The analytics client: name rules, the journal, and JSON lines written off the frame loop.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/event_journal.h"
#include "engine/core/log.h"
#include "sdk/analytics/analytics.h"
#include "sdk/analytics/event_name_rules.h"
#include "sdk/analytics/event_writer.h"
#include "tests/param_names.h"

namespace {

using sdk::analytics::Analytics;
using sdk::analytics::EventNameRules;

// Follows an event from its name to its stored line: the name rules accept or refuse it, and an
// accepted one goes to the in-memory journal and to a file with one JSON object per line. The file
// is written behind the caller's back, so tests flush before they read it. Journal and output file
// are shared by the whole process, which is why the fixture resets them around each test. The
// rotation test uses an EventWriter of its own with a small limit.
struct NameCase {
    const char* name;
    bool ok;
};

// GoogleTest finds this by argument type and prints the name instead of the struct's raw bytes.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

class EventNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(EventNameTest, FollowsTheServicesRules) {
    std::string reason;
    // The reason is streamed into the message, so a failing case tells which rule decided.
    EXPECT_EQ(EventNameRules::check(GetParam().name, &reason), GetParam().ok)
        << GetParam().name << ": " << reason;
}

// The long names sit on the length limit: 40 characters pass and 41 fail. "gauge" passes because
// the reserved prefix is "ga_" with its underscore, not the bare letters.
INSTANTIATE_TEST_SUITE_P(
    Table, EventNameTest,
    ::testing::Values(
        NameCase{"City_Level_Win_12", true}, NameCase{"Cross_Promo_Brannoc_Mode_Selection", true},
        NameCase{"Car_0_Used_In_Level", true}, NameCase{"_Level_Start_1", true},
        NameCase{"a234567890123456789012345678901234567890", true},
        NameCase{"a2345678901234567890123456789012345678901", false}, NameCase{"", false},
        NameCase{"1st_Event", false}, NameCase{"Level Win", false}, NameCase{"Level-Win", false},
        NameCase{"Niveau_é", false}, NameCase{"firebase_event", false}, NameCase{"ga_x", false},
        NameCase{"google_y", false}, NameCase{"gauge", true}),
    paramnames::numbered);

class AnalyticsTest : public ::testing::Test {
  protected:
    // The process id keeps test processes that run side by side from writing to the same file.
    std::string file =
        ::testing::TempDir() + "/analytics_test_" + std::to_string(::getpid()) + ".jsonl";
    void SetUp() override {
        std::remove(file.c_str());
        Analytics::SetOutputFile(file);
        engine::EventJournal::clear();
    }
    void TearDown() override {
        // Queued lines must be out before the file is removed, or a late write could create it
        // again.
        Analytics::Flush();
        Analytics::SetOutputFile("");
        std::remove(file.c_str());
    }
    // A file that does not exist gives an empty list. Parsing throws on a broken line, so a test
    // that counts lines also checks that each one is whole.
    std::vector<nlohmann::json> lines() {
        std::vector<nlohmann::json> out;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

TEST_F(AnalyticsTest, AcceptedEventsGoToTheJournalAndTheFileInOrder) {
    EXPECT_TRUE(Analytics::LogEvent("Main_Menu_Start_Button"));
    EXPECT_TRUE(Analytics::LogEvent("Modern_Level_Start_3"));
    ASSERT_TRUE(Analytics::Flush());
    EXPECT_EQ(engine::EventJournal::events(),
              (std::vector<std::string>{"Main_Menu_Start_Button", "Modern_Level_Start_3"}));
    auto l = lines();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0]["name"], "Main_Menu_Start_Button");
    EXPECT_EQ(l[1]["name"], "Modern_Level_Start_3");
    EXPECT_EQ(l[0]["session"], Analytics::SessionId());
    EXPECT_EQ(Analytics::SessionId().size(), 16u);
    const std::string time = l[0]["time"];
    // 10 for the date, 1 for the T, 8 for the time, 4 for the milliseconds with their dot and 1
    // for the Z make 24.
    EXPECT_EQ(time.size(), 24u) << time;  // 2024-05-01T12:00:00.000Z
    EXPECT_EQ(time.back(), 'Z');
}

TEST(AnalyticsFile, AFullEventsFileRotatesAndWritingGoesOnInAFreshOne) {
    const std::string file =
        ::testing::TempDir() + "/analytics_rotation_" + std::to_string(::getpid()) + ".jsonl";
    // A ".2" left by an earlier run would fail the check that no second old file is kept.
    for (const std::string& f : {file, file + ".1", file + ".2"}) std::remove(f.c_str());
    sdk::analytics::EventWriter writer;
    writer.setFileLimit({1000, 1});
    // The lines are 18 to 20 characters long, about 4000 in all, so a limit of 1000 forces several
    // rotations and the single old file has to be replaced.
    for (int i = 0; i < 200; ++i) {
        writer.write(file, "{\"name\":\"event_" + std::to_string(i) + "\"}");
        ASSERT_TRUE(writer.flush());
    }
    std::ifstream current(file), old(file + ".1");
    std::string last, line;
    int lines = 0;
    while (std::getline(current, line)) last = line, ++lines;
    EXPECT_EQ(last, "{\"name\":\"event_199\"}");
    // 18 is the length of the shortest line, {"name":"event_0"}, so 1000 / 18 + 1 = 56 is a
    // generous upper bound.
    EXPECT_LE(lines, 1000 / 18 + 1) << "within the limit";
    EXPECT_TRUE(old.good());
    std::ifstream dropped(file + ".2");
    EXPECT_FALSE(dropped.good()) << "one old file kept";
    for (const std::string& f : {file, file + ".1"}) std::remove(f.c_str());
}

TEST_F(AnalyticsTest, ABadNameIsDroppedWithALogLine) {
    engine::LogCapture log;
    EXPECT_FALSE(Analytics::LogEvent("Level Win!"));
    // Flushes although nothing should be queued: a line let through by mistake would then be in
    // the file for the check below.
    ASSERT_TRUE(Analytics::Flush());
    EXPECT_TRUE(engine::EventJournal::events().empty());
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(log.contains("Analytics event dropped: \"Level Win!\""));
}

TEST_F(AnalyticsTest, EventsFromManyThreadsAreAllWrittenWhole) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                Analytics::LogEvent("Thread_" + std::to_string(t) + "_" + std::to_string(i));
        });
    // All events must be logged before the flush, which cannot cover what a running thread has yet
    // to add.
    for (auto& t : threads) t.join();
    ASSERT_TRUE(Analytics::Flush());
    // 4 threads with 50 events each.
    EXPECT_EQ(lines().size(), 200u);
    EXPECT_EQ(engine::EventJournal::events().size(), 200u);
}

}  // namespace
