#pragma once
// The console's view of a headless game: simulated time advanced frame by frame.

#include <memory>

#include "app/frame_console_context.h"
#include "engine/core/game_time.h"

namespace app {

class HeadlessContext : public FrameConsoleContext {
  public:
    HeadlessContext(engine::Engine& engine, std::shared_ptr<engine::SimulatedClock> clock,
                    double fps)
        : FrameConsoleContext(engine, fps), clock_(std::move(clock)) {}

    void runFrames(int frames) override;

  private:
    std::shared_ptr<engine::SimulatedClock> clock_;
};

}  // namespace app
