#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace app {

FramePacer::FramePacer(double fps)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / std::max(fps, 1.0)))),
      next_(Clock::now() + period_) {}

void FramePacer::wait() {
    const auto now = Clock::now();
    if (now < next_) {
        std::this_thread::sleep_until(next_);
        next_ += period_;
    } else {
        // Late: start counting again from now rather than rushing to catch up.
        next_ = now + period_;
    }
}

}  // namespace app
