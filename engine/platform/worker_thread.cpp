/*
 * Runs posted jobs on a fixed set of threads that share one queue guarded by mutex_. post appends
 * a job and wakes one worker; run takes the front job, executes it unlocked and signals idle_ once
 * the queue is empty and nothing is running. The destructor sets stopping_, but a worker leaves
 * only when the queue is empty.
 */
#include "engine/platform/worker_thread.h"

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"

namespace engine {

WorkerThread::WorkerThread(WorkerThreadDef def) : def_(std::move(def)) {
    const int n = std::max(1, def_.threads);
    for (int i = 0; i < n; ++i) threads_.emplace_back([this] { run(); });
}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void WorkerThread::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

// Called from inside a job this can only time out, since that job itself counts in running_.
bool WorkerThread::waitIdle(double timeoutSeconds) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                          [this] { return jobs_.empty() && running_ == 0; });
}

bool WorkerThread::idle() const {
    std::lock_guard lock(mutex_);
    return jobs_.empty() && running_ == 0;
}

bool WorkerThread::onWorker() const {
    const auto me = std::this_thread::get_id();
    return std::any_of(threads_.begin(), threads_.end(),
                       [me](const std::thread& t) { return t.get_id() == me; });
}

void WorkerThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and everything posted has run
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Counted before the lock is released; otherwise waitIdle could see an empty queue and
        // report idle while this job is still to run.
        ++running_;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            Log::error(def_.name + ": a job failed: " + e.what());
        } catch (...) {
            Log::error(def_.name + ": a job failed");
        }
        job = nullptr;  // release what the job held before reporting idle
        lock.lock();
        --running_;
        if (jobs_.empty() && running_ == 0) idle_.notify_all();
    }
}

}  // namespace engine
