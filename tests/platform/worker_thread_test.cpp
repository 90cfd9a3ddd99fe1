// The worker pool the service clients run on.

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/safe_json.h"
#include "engine/platform/worker_thread.h"

namespace {

// Runs background jobs and parses JSON under limits, checking results, order and error texts. The
// worker tests post lambdas that write to locals of the test, then let waitIdle() or the
// destructor finish the jobs before those locals are read. The JSON test reuses one error string,
// which each checked refusal must overwrite.
TEST(WorkerThread, RunsJobsInPostingOrderOffTheCallingThread) {
    engine::WorkerThread worker;
    std::vector<int> order;
    std::mutex m;
    std::atomic<bool> onWorker{true};
    const auto caller = std::this_thread::get_id();
    for (int i = 0; i < 50; ++i)
        worker.post([&, i] {
            if (std::this_thread::get_id() == caller || !worker.onWorker()) onWorker = false;
            std::lock_guard lock(m);
            order.push_back(i);
        });
    ASSERT_TRUE(worker.waitIdle(10));
    EXPECT_TRUE(onWorker);
    EXPECT_FALSE(worker.onWorker());
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
}

TEST(WorkerThread, AFailingJobIsLoggedAndTheNextStillRuns) {
    engine::LogCapture log;
    // The name given here must appear as the prefix of the logged failure. An exception that left
    // the thread's function would end the whole process through std::terminate.
    engine::WorkerThread worker({"test worker", 1});
    std::atomic<bool> ran{false};
    worker.post([] { throw std::runtime_error("boom"); });
    worker.post([&] { ran = true; });
    ASSERT_TRUE(worker.waitIdle(10));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(log.contains("test worker: a job failed: boom"));
}

TEST(WorkerThread, DestructionRunsWhatWasPosted) {
    std::atomic<int> runs{0};
    {
        // The inner scope ends without waitIdle(), so the destructor itself has to run all 20
        // jobs. The counter is declared outside and outlives them.
        engine::WorkerThread worker({"pool", 3});
        for (int i = 0; i < 20; ++i) worker.post([&] { ++runs; });
    }
    EXPECT_EQ(runs, 20);
}

TEST(SafeJson, RefusesDeepNestingLargeTextsAndBrokenJson) {
    std::string error;
    EXPECT_TRUE(engine::SafeJson::parse("{\"a\": [1, {\"b\": \"]]]]\"}]}", error).has_value());
    // Object, array, object make 3; brackets inside a string don't count.
    EXPECT_EQ(engine::SafeJson::nestingDepth("{\"a\": [1, {\"b\": \"[[[[\"}]}"), 3);
    EXPECT_FALSE(engine::SafeJson::parse(std::string(100, '[') + std::string(100, ']'), error));
    EXPECT_NE(error.find("nests deeper"), std::string::npos);
    // With the quotes the text is 2002 bytes, over the 1000 passed in.
    EXPECT_FALSE(engine::SafeJson::parse("\"" + std::string(2000, 'a') + "\"", error, {1000, 8}));
    EXPECT_NE(error.find("larger than 1000"), std::string::npos);
    EXPECT_FALSE(engine::SafeJson::parse("{\"a\": tru}", error));
    EXPECT_EQ(error, "the document is not valid JSON");
    // The bytes FF and FE never occur in UTF-8, so the string is refused although its quotes
    // match.
    EXPECT_FALSE(engine::SafeJson::parse("\"\xff\xfe\"", error));
}

}  // namespace
