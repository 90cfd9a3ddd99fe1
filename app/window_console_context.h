#pragma once
// The console's view of a game in a window: time commands run whole frames in the window
// (drawn and presented as usual) before the console takes the next line.

#include <functional>

#include "engine/console/console.h"
#include "engine/core/log.h"

namespace app {

class WindowConsoleContext : public engine::ConsoleContext {
  public:
    /// runOneFrame runs and presents one frame; false when the window is to stop.
    WindowConsoleContext(engine::Engine& engine, std::function<bool()> runOneFrame, double fps)
        : engine_(engine), runOneFrame_(std::move(runOneFrame)), fps_(fps) {}

    engine::Engine& engine() override { return engine_; }
    void runFor(double seconds) override;
    void runFrames(int frames) override;
    double framesPerSecond() const override { return fps_; }
    void setFramesPerSecond(double fps) override { fps_ = fps; }
    engine::LogCapture& log() override { return log_; }

  private:
    engine::Engine& engine_;
    std::function<bool()> runOneFrame_;
    double fps_;
    engine::LogCapture log_;
};

}  // namespace app
