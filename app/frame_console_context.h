#pragma once
// What the app's console contexts share: the engine, a frame rate and the captured log.
// Time is spent in whole frames; how one frame runs is the subclass's business.

#include <cmath>

#include "engine/console/console.h"
#include "engine/core/log.h"

namespace app {

class FrameConsoleContext : public engine::ConsoleContext {
  public:
    FrameConsoleContext(engine::Engine& engine, double fps) : engine_(engine), fps_(fps) {}

    engine::Engine& engine() override { return engine_; }
    void runFor(double seconds) override {
        // Whole frames until at least that much time passed (a partial frame rounds up).
        runFrames(static_cast<int>(std::ceil(seconds * fps_ - 1e-6)));
    }
    double framesPerSecond() const override { return fps_; }
    void setFramesPerSecond(double fps) override { fps_ = fps; }
    engine::LogCapture& log() override { return log_; }

  protected:
    engine::Engine& engine_;
    double fps_;

  private:
    // The console lives as long as the game: `expect log` looks at the latest lines only.
    static constexpr std::size_t kLogLinesKept = 10000;
    engine::LogCapture log_{kLogLinesKept};
};

}  // namespace app
