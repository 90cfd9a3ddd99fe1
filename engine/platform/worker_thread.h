#pragma once
// A small pool of worker threads running posted jobs in posting order (one thread: strictly
// one after another). Used by the service clients for I/O and for their callbacks.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct WorkerThreadDef {
    std::string name = "worker";  // shown in log lines about the worker
    int threads = 1;
};

class WorkerThread {
  public:
    explicit WorkerThread(WorkerThreadDef def = {});
    /// Runs what was already posted, then joins.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// Thread-safe. The job runs on a worker; an exception it throws is logged.
    void post(std::function<void()> job);
    /// Waits until nothing is queued or running. False if that took longer than the time-out.
    bool waitIdle(double timeoutSeconds);
    bool idle() const;
    /// True on one of this pool's threads.
    bool onWorker() const;

  private:
    void run();

    WorkerThreadDef def_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    int running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
