#pragma once
// The background thread that puts preference snapshots on disk, so the frame loop never waits
// for the disk.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/prefs/pref_value.h"

namespace engine {

/// Writes handed-off snapshots one at a time on its own thread, started on the first hand-off.
/// Only the newest waiting snapshot is written: one replaced before the thread reaches it is
/// dropped. submit, flush and takeFailure are for the one owning thread.
class PrefWriter {
  public:
    PrefWriter() = default;
    /// Writes whatever was handed off, then joins the thread.
    ~PrefWriter();
    PrefWriter(const PrefWriter&) = delete;
    PrefWriter& operator=(const PrefWriter&) = delete;

    /// Hands off a snapshot to be written, atomically, to path; returns at once.
    void submit(std::string path, PrefSnapshot snapshot);
    /// Blocks until every handed-off snapshot is on disk; true if the latest write succeeded.
    bool flush();
    /// True once after a write failed with no successful write since, so the owner can retry.
    bool takeFailure();

  private:
    struct Job {
        std::string path;
        PrefSnapshot snapshot;
        std::uint64_t generation = 0;
    };

    void startThread();
    void run();
    bool write(Job& job);
    void finish(const Job& job, bool ok);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::optional<Job> pending_;
    std::uint64_t submitted_ = 0;
    std::uint64_t finished_ = 0;
    bool stopping_ = false;
    bool lastOk_ = true;
    std::atomic<bool> failureUnreported_{false};
    std::thread thread_;
};

}  // namespace engine
