/*
 * Posts work from other threads and checks that it runs on the thread that drains the queue, in
 * order, and that a failing task does not stop the rest. The first tests call drain on a queue of
 * their own; the last uses the engine's queue, which is drained by running a frame.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine_fixture.h"

using namespace engine;
using namespace enginetest;

namespace {

TEST(MainThreadQueue, WorkFromManyThreadsRunsOnTheDrainingThreadInPostingOrder) {
    MainThreadQueue queue;
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::vector<int>> seen(kThreads);  // touched only while draining
    const auto mainId = std::this_thread::get_id();
    std::atomic<int> offThread{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                queue.post([&, t, i] {
                    if (std::this_thread::get_id() != mainId) ++offThread;
                    seen[t].push_back(i);
                });
        });
    // Draining goes on while the workers are still posting, so one call may find only part of the
    // work, or none. The loop adds up the counts until all 4 * 500 tasks have run.
    std::size_t ran = 0;
    while (ran < kThreads * kEach) ran += queue.drain();
    for (auto& w : workers) w.join();
    EXPECT_EQ(offThread.load(), 0);
    for (auto& s : seen) {
        ASSERT_EQ(s.size(), static_cast<std::size_t>(kEach));
        // Order is checked for each worker alone, because how the four mix depends on the
        // scheduler.
        EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
    }
}

TEST(MainThreadQueue, ATaskThatThrowsIsLoggedAndTheNextOnesStillRun) {
    MainThreadQueue queue;
    LogCapture log;
    std::vector<int> ran;
    queue.post([] { throw std::runtime_error("standard"); });
    queue.post([&] { ran.push_back(1); });
    queue.post([] { throw 42; });  // not a std::exception
    queue.post([] { throw std::string("a string"); });
    queue.post([&] { ran.push_back(2); });
    // Tasks that threw count as run: three failed and two succeeded.
    EXPECT_EQ(queue.drain(), 5u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.contains("A main-thread task failed: standard"));
    EXPECT_EQ(log.count("A main-thread task failed with an exception of unknown type"), 2);
}

class QueueFrameTest : public EngineFixture {};

TEST_F(QueueFrameTest, PostedWorkRunsAtTheStartOfTheNextFrameAndWorkPostedThenWaits) {
    loadEmptyScene();
    std::vector<std::string> order;
    // The thread is joined before the first frame, so the task is surely in the queue by then.
    std::thread([&] {
        engine.mainThread().post([&] {
            order.push_back("first");
            // Posted while the queue is being drained. Leaving it for the next frame keeps a task
            // that posts itself again from holding up the frame.
            engine.mainThread().post([&] { order.push_back("second"); });
        });
    }).join();
    EXPECT_TRUE(order.empty());
    frame();
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    frame();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
