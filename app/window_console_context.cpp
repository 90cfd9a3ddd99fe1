#include "app/window_console_context.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace app {

void WindowConsoleContext::runFrames(int frames) {
    // A console line never holds the window for more than a minute of frames.
    frames = std::min(frames, 3600);
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i)
        if (!runOneFrame_()) return;
}

}  // namespace app
