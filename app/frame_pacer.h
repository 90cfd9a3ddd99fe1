#pragma once
// FramePacer: caps the window's frame rate. Where the swap waits for the display this
// rarely sleeps; where it cannot (a virtual display, a driver without vsync) it sleeps to
// the next frame's time, so an idle menu does not burn a core.

#include <chrono>

namespace app {

class FramePacer {
  public:
    explicit FramePacer(double framesPerSecond = 60.0);
    /// Sleeps until the next frame is due (not at all when the frame ran late).
    void wait();

  private:
    using Clock = std::chrono::steady_clock;
    Clock::duration period_;
    Clock::time_point next_;
};

}  // namespace app
