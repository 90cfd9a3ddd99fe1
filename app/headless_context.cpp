/*
 * Advances the simulated clock by one frame's time before each engine frame, until a quit.
 */
#include "app/headless_context.h"

#include "engine/core/engine.h"

namespace app {

void HeadlessContext::runFrames(int frames) {
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i) {
        clock_->advance(1.0 / fps_);
        engine_.runFrame();
    }
}

}  // namespace app
