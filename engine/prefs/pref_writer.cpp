/*
 * Passes snapshots from the owning thread to a writer thread through a single slot, pending_.
 * submit numbers each job and fills the slot, run empties it and writes with mutex_ released, and
 * finish publishes the result under the job's number, which flush waits for.
 */
#include "engine/prefs/pref_writer.h"

#include <exception>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/pref_format.h"

namespace engine {

PrefWriter::~PrefWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void PrefWriter::submit(std::string path, PrefSnapshot snapshot) {
    std::optional<Job> replaced;  // freed after unlocking, so the writer never waits on it
    {
        std::lock_guard lock(mutex_);
        replaced = std::move(pending_);
        pending_ = Job{std::move(path), std::move(snapshot), ++submitted_};
    }
    // After a failed start thread_ is still not joinable, so the next submit tries again.
    if (!thread_.joinable()) startThread();
    wake_.notify_one();
}

bool PrefWriter::flush() {
    std::unique_lock lock(mutex_);
    // Before the first submit both counters are 0, so this returns at once.
    done_.wait(lock, [this] { return finished_ == submitted_; });
    return lastOk_;
}

bool PrefWriter::takeFailure() {
    if (!failureUnreported_.load(std::memory_order_relaxed)) return false;
    return failureUnreported_.exchange(false);
}

void PrefWriter::startThread() {
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error& e) {
        // No thread to spare: write here, once, rather than lose the values.
        Log::error(std::string("Prefs: cannot start the save thread (") + e.what() +
                   "); saving on the calling thread");
        std::unique_lock lock(mutex_);
        Job job = std::move(*pending_);
        pending_.reset();
        lock.unlock();
        finish(job, write(job));
    }
}

void PrefWriter::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        // pending_ is tested rather than stopping_, so a job handed off just before destruction is
        // still written.
        if (!pending_) return;
        Job job = std::move(*pending_);
        pending_.reset();
        lock.unlock();
        bool ok = write(job);
        finish(job, ok);
        lock.lock();
    }
}

bool PrefWriter::write(Job& job) {
    std::string error;
    bool ok = false;
    try {
        ok = writeFileAtomically(job.path, encodePrefFile(std::move(job.snapshot)), error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    // lastOk_ still holds the previous job's result, so the outcomes ok, fail, fail, ok log one
    // error and one recovery.
    if (!ok && lastOk_) Log::error("Prefs: cannot save " + job.path + ": " + error);
    if (ok && !lastOk_) Log::info("Prefs: saving " + job.path + " works again");
    return ok;
}

// Generations may skip: if 5 replaces the waiting 4 while 3 is being written, finished_ goes from
// 3 to 5, and a flush wakes at 3 but waits on.
void PrefWriter::finish(const Job& job, bool ok) {
    {
        std::lock_guard lock(mutex_);
        lastOk_ = ok;
        // A newer snapshot may be waiting; finished_ only reaches submitted_ once it is written.
        finished_ = job.generation;
    }
    // A success clears a failure nobody has taken yet, since the newer snapshot on disk makes a
    // retry pointless.
    failureUnreported_.store(!ok);
    done_.notify_all();
}

}  // namespace engine
