#pragma once
// RootMotionOff: an animation-state hook. While the animator plays the state that carries
// it, the animator's root motion is off (a figure dancing on the spot); leaving the state
// switches root motion on again.

#include "engine/anim/animator.h"

namespace game {

class RootMotionOff : public engine::StateHook {
  public:
    void onStateEnter(engine::Animator& animator) override { animator.applyRootMotion = false; }
    void onStateExit(engine::Animator& animator) override { animator.applyRootMotion = true; }
};

}  // namespace game
