#pragma once
// The console's view of a headless game: simulated time advanced frame by frame.

#include <memory>

#include "engine/console/console.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"

namespace app {

class HeadlessContext : public engine::ConsoleContext {
  public:
    HeadlessContext(engine::Engine& engine, std::shared_ptr<engine::SimulatedClock> clock,
                    double fps)
        : engine_(engine), clock_(std::move(clock)), fps_(fps) {}

    engine::Engine& engine() override { return engine_; }
    void runFor(double seconds) override;
    void runFrames(int frames) override;
    double framesPerSecond() const override { return fps_; }
    void setFramesPerSecond(double fps) override { fps_ = fps; }
    engine::LogCapture& log() override { return log_; }

  private:
    engine::Engine& engine_;
    std::shared_ptr<engine::SimulatedClock> clock_;
    double fps_;
    engine::LogCapture log_;
};

}  // namespace app
