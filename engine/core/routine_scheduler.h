#pragma once
// Runs the engine's timed routines and delayed calls (see routine.h for the waits).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Component;

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine at once up to its first wait; owner may be null. Returns its id, or
    /// 0 if it already finished.
    RoutineId start(const Component* owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component* owner);
    bool running(RoutineId id) const;
    /// Resumes every routine whose wait is over; called once per frame.
    void tick();
    std::size_t count() const;
    void clear();

  private:
    struct Entry {
        RoutineId id;
        const Component* owner;
        Routine::Handle handle;
        bool stopped = false;
    };
    void sweep();
    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
    int ticking_ = 0;
};

class DelayedCalls {
  public:
    void add(const Component* owner, std::string name, double due, double interval,
             std::function<void()> fn);
    void cancel(const Component* owner, std::string_view name);
    void cancelAll(const Component* owner);
    bool pending(const Component* owner, std::string_view name) const;
    /// Runs every call whose time has come, in the order of their due times.
    void tick(double scaledNow);
    std::size_t count() const;
    void clear() { calls_.clear(); }

  private:
    struct Call {
        const Component* owner;
        std::string name;
        double due;
        double interval;  // 0 for a single call
        std::uint64_t order;
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<std::shared_ptr<Call>> calls_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
