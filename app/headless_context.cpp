#include "app/headless_context.h"

#include <cmath>

#include "engine/core/engine.h"

namespace app {

void HeadlessContext::runFrames(int frames) {
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i) {
        clock_->advance(1.0 / fps_);
        engine_.runFrame();
    }
}

void HeadlessContext::runFor(double seconds) {
    // Whole frames until at least that much time passed (a partial frame rounds up).
    const int frames = static_cast<int>(std::ceil(seconds * fps_ - 1e-6));
    runFrames(frames);
}

}  // namespace app
