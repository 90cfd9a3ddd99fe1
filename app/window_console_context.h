#pragma once
// The console's view of a game in a window: time commands run whole frames in the window
// (drawn and presented as usual) before the console takes the next line.

#include <functional>

#include "app/frame_console_context.h"

namespace app {

class WindowConsoleContext : public FrameConsoleContext {
  public:
    /// runOneFrame runs and presents one frame; false when the window is to stop.
    WindowConsoleContext(engine::Engine& engine, std::function<bool()> runOneFrame, double fps)
        : FrameConsoleContext(engine, fps), runOneFrame_(std::move(runOneFrame)) {}

    void runFrames(int frames) override;

  private:
    std::function<bool()> runOneFrame_;
};

}  // namespace app
