#pragma once
// ButtonSet: N buttons (keys, mouse buttons, controller buttons) as the game sees them this
// frame, with "went down" and "went up" against the frame before.
//
// A release that arrives in the same frame as its press is held back to the next frame, so
// that a quick click or key tap (press and release between two frames, as a touchpad's
// tap-to-click sends them) still reads as down for one frame and up for the next, instead of
// never being seen. A press again before that frame ends keeps the button held: one click.

#include <array>
#include <cstddef>

namespace engine {

template <std::size_t N>
class ButtonSet {
  public:
    void set(std::size_t i, bool down) {
        if (i >= N) return;
        if (down) {
            now_[i] = true;
            releaseNext_[i] = false;
        } else if (now_[i] && !before_[i]) {
            releaseNext_[i] = true;  // pressed this frame: seen as down once first
        } else {
            now_[i] = false;
        }
    }
    /// Ends the frame: the state becomes the frame before's, held-back releases apply.
    void age() {
        before_ = now_;
        for (std::size_t i = 0; i < N; ++i)
            if (releaseNext_[i]) now_[i] = false;
        releaseNext_.fill(false);
    }
    void releaseAll() {
        now_.fill(false);
        releaseNext_.fill(false);
    }
    bool held(std::size_t i) const { return i < N && now_[i]; }
    bool wentDown(std::size_t i) const { return i < N && now_[i] && !before_[i]; }
    bool wentUp(std::size_t i) const { return i < N && !now_[i] && before_[i]; }
    bool any() const {
        for (bool b : now_)
            if (b) return true;
        return false;
    }

  private:
    std::array<bool, N> now_{};
    std::array<bool, N> before_{};
    std::array<bool, N> releaseNext_{};
};

}  // namespace engine
