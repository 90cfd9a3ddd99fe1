#pragma once
// Task<T>: the result of an asynchronous call of the remote-configuration client. It
// completes once, with a value or a fault (an error text). ContinueWith runs a function on
// the client's continuation thread once the task is complete and gives its result as a new
// task; a function that throws faults that task. Continuations share one thread: one must
// not wait for another continuation's task (it would wait for itself).
//
//   App::CheckAndFixDependenciesAsync().ContinueWith([](Task<DependencyStatus> t) { … });

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "sdk/remoteconfig/task_workers.h"

namespace sdk::remoteconfig {

template <class T>
class TaskSource;

namespace detail {

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState {
    std::mutex mutex;
    std::condition_variable done;
    bool completed = false;
    std::optional<std::string> fault;
    std::optional<Stored<T>> value;
    std::vector<std::function<void()>> next;
};

}  // namespace detail

template <class T>
class Task {
  public:
    bool IsCompleted() const {
        std::lock_guard lock(s_->mutex);
        return s_->completed;
    }
    bool IsFaulted() const {
        std::lock_guard lock(s_->mutex);
        return s_->completed && s_->fault.has_value();
    }
    bool IsCompletedSuccessfully() const {
        std::lock_guard lock(s_->mutex);
        return s_->completed && !s_->fault;
    }
    /// Waits up to the time-out; true when complete.
    bool Wait(double timeoutSeconds) const {
        std::unique_lock lock(s_->mutex);
        return s_->done.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                                 [&] { return s_->completed; });
    }
    /// The value (waits for completion). A faulted task gives the value type's default.
    template <class U = T>
    requires(!std::is_void_v<U>) U Result()
    const {
        std::unique_lock lock(s_->mutex);
        s_->done.wait(lock, [&] { return s_->completed; });
        return s_->value ? *s_->value : U{};
    }
    /// The fault's text, empty when there is none.
    std::string Exception() const {
        std::lock_guard lock(s_->mutex);
        return s_->fault.value_or(std::string());
    }

    template <class F>
    auto ContinueWith(F fn) const -> Task<std::invoke_result_t<F, Task<T>>> {
        using R = std::invoke_result_t<F, Task<T>>;
        TaskSource<R> source;
        Task<T> self = *this;
        auto run = [self, fn = std::move(fn), source]() mutable {
            try {
                if constexpr (std::is_void_v<R>) {
                    fn(self);
                    source.SetResult();
                } else {
                    source.SetResult(fn(self));
                }
            } catch (const std::exception& e) {
                source.SetException(e.what());
            } catch (...) {
                source.SetException("the continuation failed");
            }
        };
        schedule([run = std::move(run)]() mutable {
            TaskWorkers::continuations().post(std::move(run));
        });
        return source.GetTask();
    }

  private:
    friend class TaskSource<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : s_(std::move(s)) {}

    void schedule(std::function<void()> post) const {
        {
            std::lock_guard lock(s_->mutex);
            if (!s_->completed) {
                s_->next.push_back(std::move(post));
                return;
            }
        }
        post();
    }

    std::shared_ptr<detail::TaskState<T>> s_;
};

/// The side that completes a task. Completing twice keeps the first outcome.
template <class T>
class TaskSource {
  public:
    TaskSource() : s_(std::make_shared<detail::TaskState<T>>()) {}
    Task<T> GetTask() const { return Task<T>(s_); }

    template <class U = T>
    requires(!std::is_void_v<U>) void SetResult(U value) const {
        complete([&] { s_->value = std::move(value); });
    }
    template <class U = T>
    requires std::is_void_v<U>
    void SetResult() const {
        complete([&] { s_->value = std::monostate{}; });
    }
    void SetException(std::string fault) const {
        complete([&] { s_->fault = std::move(fault); });
    }

    /// A task that is complete already.
    template <class U = T>
    requires(!std::is_void_v<U>) static Task<T> FromResult(U value) {
        TaskSource source;
        source.SetResult(std::move(value));
        return source.GetTask();
    }

  private:
    template <class Fill>
    void complete(Fill fill) const {
        std::vector<std::function<void()>> next;
        {
            std::lock_guard lock(s_->mutex);
            if (s_->completed) return;
            fill();
            s_->completed = true;
            next.swap(s_->next);
        }
        s_->done.notify_all();
        for (auto& n : next) n();
    }

    std::shared_ptr<detail::TaskState<T>> s_;
};

}  // namespace sdk::remoteconfig
