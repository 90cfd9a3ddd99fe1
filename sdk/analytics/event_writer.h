#pragma once
// Appends analytics events to a file as JSON lines, on a thread of its own so that the
// frame loop never waits for the disk. The file is kept to a size: a full one becomes
// "<file>.1" (see file_rotation.h). Thread-safe.

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/file_rotation.h"
#include "engine/platform/worker_thread.h"

namespace sdk::analytics {

class EventWriter {
  public:
    /// Queues one line for the file (the line without its newline).
    void write(const std::string& path, std::string line);
    /// Waits until every queued line is in the file. False on time-out.
    bool flush(double timeoutSeconds = 10);
    /// 4 MB and two old files unless changed.
    void setFileLimit(engine::RotationLimit limit);

  private:
    void writePending();

    std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> pending_;  // path, line
    engine::RotationLimit limit_;
    engine::WorkerThread worker_{{"analytics writer", 1}};
};

}  // namespace sdk::analytics
