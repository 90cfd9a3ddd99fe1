#pragma once
// Work posted from any thread to run on the main thread at the start of the next frame.
// Worker threads of the service clients hand every callback to game code through it.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
  public:
    /// Thread-safe. The function runs on the main thread at the start of a later frame.
    void post(std::function<void()> fn);
    /// Runs everything posted before this call, in posting order. Main thread only.
    /// Work posted while draining waits for the next drain. Returns how many ran.
    std::size_t drain();
    std::size_t pending() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
