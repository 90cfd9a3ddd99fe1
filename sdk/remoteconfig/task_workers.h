#pragma once
// The remote-configuration client's threads: one for its network and file work, one for
// the continuations of its tasks (so a continuation never runs on the main thread).

#include "engine/platform/worker_thread.h"

namespace sdk::remoteconfig {

class TaskWorkers {
  public:
    static engine::WorkerThread& io();
    static engine::WorkerThread& continuations();
    /// Waits until both have nothing left, including work one hands to the other.
    static bool waitIdle(double timeoutSeconds);
};

}  // namespace sdk::remoteconfig
