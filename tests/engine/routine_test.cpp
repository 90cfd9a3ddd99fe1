/*
 * Runs coroutines and delayed calls on a Host component and checks when they resume, in what
 * order, and what ends them. A routine runs at once up to its first wait; after that only frames
 * move it on, so each test starts its work and then steps the simulated clock with frame or
 * runFor. Tests that end with a count of 0 check that nothing is left waiting in the engine.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine_fixture.h"

using namespace engine;
using namespace enginetest;

namespace {

struct Host : Component {
    std::vector<std::string> steps;
};

// The two waits follow different clocks: the first scaled time, the second real time. Each step is
// noted after its wait, so the last entry tells how far the routine has come.
Routine stepsAfter(Host& h, double scaled, double real) {
    h.steps.push_back("begin");
    co_await Wait::seconds(scaled);
    h.steps.push_back("scaled");
    co_await Wait::realSeconds(real);
    h.steps.push_back("real");
}

class RoutineTest : public EngineFixture {
  protected:
    // Loads the scene on first use and returns the same component afterwards, so a test may call
    // it more than once.
    Host& host() {
        if (!host_) {
            Scene& s = loadEmptyScene();
            host_ = &s.createEntity("Host").addComponent<Host>();
        }
        return *host_;
    }
    Host* host_ = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceUntilFirstWaitThenResumesWhenDue) {
    Host& h = host();
    h.startRoutine(stepsAfter(h, 1.0, 0.5));
    EXPECT_EQ(h.steps, (std::vector<std::string>{"begin"}));
    // The checks stand at about 0.9, 1.1 and 1.7 s. The first wait ends at about 1.0 and the
    // second, which starts only then, at about 1.5.
    runFor(0.9);
    EXPECT_EQ(h.steps.size(), 1u);
    runFor(0.2);
    EXPECT_EQ(h.steps.back(), "scaled");
    runFor(0.6);
    EXPECT_EQ(h.steps.back(), "real");
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, PausedTimeScaleStopsScaledWaitsButNotRealOnes) {
    Host& h = host();
    // At this scale 2 s of real time are only 0.00002 s of game time, far short of the 1 s waited
    // for.
    engine.time().timeScale = 0.00001f;
    int realDone = 0, scaledDone = 0;
    // The counter is passed as a parameter and not captured. The lambda object is gone at the end
    // of this statement, while a coroutine keeps its parameters in its own frame.
    h.startRoutine([](int& n) -> Routine {
        co_await Wait::realSeconds(1.0);
        ++n;
    }(realDone));
    h.startRoutine([](int& n) -> Routine {
        co_await Wait::seconds(1.0);
        ++n;
    }(scaledDone));
    runFor(2.0);
    EXPECT_EQ(realDone, 1);
    EXPECT_EQ(scaledDone, 0) << "a second of game time takes a day of real time when paused";
}

TEST_F(RoutineTest, WaitUntilAndNextFrameNeverResumeInTheSameFrame) {
    Host& h = host();
    bool flag = false;
    int stage = 0;
    h.startRoutine([](bool& f, int& s) -> Routine {
        co_await Wait::nextFrame();
        s = 1;
        co_await Wait::until([&f] { return f; });
        s = 2;
    }(flag, stage));
    EXPECT_EQ(stage, 0);
    frame();
    EXPECT_EQ(stage, 1);
    // The flag is still false, so the condition is asked and the routine stays where it is.
    frame();
    EXPECT_EQ(stage, 1);
    flag = true;
    frame();
    EXPECT_EQ(stage, 2);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    Host& h = host();
    auto child = [](Host& x) -> Routine {
        x.steps.push_back("child");
        co_await Wait::seconds(0.5);
        x.steps.push_back("child done");
    };
    // Waiting on another routine starts it at once, which is why child is noted before any frame
    // has run.
    h.startRoutine([](Host& x, auto makeChild) -> Routine {
        co_await makeChild(x);
        x.steps.push_back("parent");
    }(h, child));
    EXPECT_EQ(h.steps, (std::vector<std::string>{"child"}));
    runFor(0.6);
    EXPECT_EQ(h.steps, (std::vector<std::string>{"child", "child done", "parent"}));
}

TEST_F(RoutineTest, StopOneStopAllAndDeactivationEndRoutines) {
    Host& h = host();
    int ticks = 0;
    auto counter = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await Wait::nextFrame();
        }
    };
    RoutineId a = h.startRoutine(counter(ticks));
    h.startRoutine(counter(ticks));
    frame();
    // Each counter adds one when started and one in the frame: 2 + 2 = 4. With one stopped, the
    // next frame adds only 1.
    EXPECT_EQ(ticks, 4);
    h.stopRoutine(a);
    frame();
    EXPECT_EQ(ticks, 5);
    h.entity().setActive(false);
    frame();
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(engine.routines().count(), 0u);
    // Being active again brings no routine back, as deactivation ended them instead of pausing
    // them.
    h.entity().setActive(true);
    LogCapture log;
    h.entity().setActive(false);
    // 0 is the id for a routine that was not started.
    EXPECT_EQ(h.startRoutine(counter(ticks)), 0u) << "refused on an inactive object";
    EXPECT_TRUE(log.contains("cannot start on the inactive object /Host"));
}

TEST_F(RoutineTest, DestroyingTheOwnerFromInsideItsRoutineIsSafe) {
    Host& h = host();
    Ref<Entity> ref(h.entity());
    h.startRoutine([](Host& x) -> Routine {
        co_await Wait::nextFrame();
        x.entity().scene().engine().destroy(x.entity());
        // Stops the routine that is making this call. It still runs on to its next wait, so it
        // must not be torn down under its own feet.
        x.stopAllRoutines();
        co_await Wait::nextFrame();
        ADD_FAILURE() << "a stopped routine must not resume";
    }(h));
    frame();
    frame();
    frame();
    EXPECT_FALSE(ref);
}

TEST_F(RoutineTest, ExceptionInRoutineIsLoggedAndEndsIt) {
    Host& h = host();
    LogCapture log;
    h.startRoutine([]() -> Routine {
        co_await Wait::nextFrame();
        // The exception leaves the routine while a frame is resuming it; the frame itself must go
        // on.
        throw std::runtime_error("bad step");
    }());
    frame();
    EXPECT_TRUE(log.contains("A routine ended with an error: bad step"));
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, DelayedCallsRunOnceInDueOrderAndCanBeCancelled) {
    Host& h = host();
    std::vector<std::string> calls;
    // Registered in another order than they fall due, so the result shows that the due time
    // decides.
    h.invokeLater("late", 1.0f, [&] { calls.push_back("late"); });
    h.invokeLater("early", 0.5f, [&] { calls.push_back("early"); });
    h.invokeLater("never", 0.7f, [&] { calls.push_back("never"); });
    EXPECT_TRUE(h.isInvoking("never"));
    h.cancelInvoke("never");
    EXPECT_FALSE(h.isInvoking("never"));
    runFor(2.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "late"}));
}

TEST_F(RoutineTest, DelayedCallsFollowScaledTimeAndEndWithTheirComponent) {
    Host& h = host();
    int repeats = 0, single = 0;
    h.invokeRepeating("tick", 0.0f, 0.25f, [&] { ++repeats; });
    runFor(1.0);
    // Due at 0, 0.25, 0.5, 0.75 and 1.0 s; rounding decides whether the last one falls inside the
    // second.
    EXPECT_GE(repeats, 4);
    EXPECT_LE(repeats, 5);
    h.invokeLater("once", 0.5f, [&] { ++single; });
    // Nearly stops game time, so the call due after 0.5 s stays pending and is still there when
    // its owner is destroyed.
    engine.time().timeScale = 0.00001f;
    runFor(1.0);
    EXPECT_EQ(single, 0);
    engine.time().timeScale = 1.f;
    engine.destroy(h.entity());
    // Destruction takes effect at the end of this frame. The second that follows runs at full
    // speed, past the time the call would have been due.
    frame();
    runFor(1.0);
    EXPECT_EQ(single, 0) << "a destroyed component's calls are cancelled";
    EXPECT_EQ(engine.delayedCalls().count(), 0u);
}

}  // namespace
