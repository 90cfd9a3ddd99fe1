#pragma once
// Timed routines: C++20 coroutines that return Routine and co_await a wait.
//
//   Routine Blink(Entity& e) {
//       for (;;) { e.setActive(!e.activeSelf()); co_await Wait::seconds(0.5f); }
//   }
//   startRoutine(Blink(entity()));
//
// Waits: Wait::seconds (scaled time: nearly stops while the time scale is tiny),
// Wait::realSeconds (unscaled), Wait::until(condition), Wait::nextFrame(), and co_await of
// another Routine (runs it to its end first). The engine resumes routines once per frame,
// after every onUpdate. A routine started from a component stops when the component's entity
// is deactivated or destroyed. Exceptions escaping a routine are logged and end it.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

struct WaitState {
    enum class Kind { None, NextFrame, ScaledUntil, RealUntil, Condition, Child } kind = Kind::None;
    double deadline = 0;              // engine time to resume at, for the timed kinds
    std::uint64_t frame = 0;          // frame in which the wait began
    std::function<bool()> condition;  // for Condition
};

class Routine {
  public:
    struct promise_type {
        WaitState wait;
        std::coroutine_handle<promise_type> child;  // a nested routine being awaited
        std::exception_ptr error;

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        ~promise_type() {
            if (child) child.destroy();
        }
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return bool(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child until it ends.
    bool await_ready() const noexcept { return done(); }
    void await_suspend(Handle parent) noexcept {
        parent.promise().child = release();
        parent.promise().wait.kind = WaitState::Kind::Child;
    }
    void await_resume() const noexcept {}

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// The engine clocks the waits read; set by the engine each frame.
struct RoutineClock {
    double scaledTime = 0;
    double realTime = 0;
    std::uint64_t frame = 0;
};
const RoutineClock& routineClock();
void setRoutineClock(const RoutineClock& clock);

namespace detail {
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        state.frame = routineClock().frame;
        h.promise().wait = std::move(state);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

namespace Wait {
/// Resume once this many seconds of scaled game time have passed.
detail::WaitAwaiter seconds(double s);
/// Resume once this many seconds of real (unscaled) time have passed.
detail::WaitAwaiter realSeconds(double s);
/// Resume in the first frame (from the next one on) in which the condition holds.
detail::WaitAwaiter until(std::function<bool()> condition);
/// Resume in the next frame.
detail::WaitAwaiter nextFrame();
}  // namespace Wait

}  // namespace engine
