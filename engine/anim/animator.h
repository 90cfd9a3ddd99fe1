#pragma once
// Animator: boolean parameters choose which state plays; each state plays a procedural
// motion on the entity. The playing state is the first whose parameter is true, else the
// first state without a parameter (the idle state), else none.
//
// While enabled the animator drives the entity's local pose from the rest pose it took
// when enabled. Root motion (applyRootMotion) lets a state's travel move the entity for
// good; without it the state plays in place. StateHooks on a state are told when the
// animator enters and leaves it.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/procedural_motion.h"
#include "engine/core/component.h"

namespace engine {

class Animator;

class StateHook {
  public:
    virtual ~StateHook() = default;
    virtual void onStateEnter(Animator&) {}
    virtual void onStateExit(Animator&) {}
};

struct AnimatorState {
    std::string name;
    std::string parameter;  // plays while this bool is true; empty: the idle state
    MotionDef motion;
    std::vector<std::shared_ptr<StateHook>> hooks;
};

class Animator : public Component {
  public:
    bool applyRootMotion = true;
    float speed = 1.f;

    Animator& addState(AnimatorState state);
    const std::vector<AnimatorState>& states() const { return states_; }
    /// Unknown names are added as parameters (false until set).
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    /// The playing state, nullptr for none.
    const AnimatorState* currentState() const;
    float stateTime() const { return stateTime_; }
    /// Moves the animation on by dt seconds (called every frame with the scaled time).
    void advance(float dt);

  protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

  private:
    int chooseState() const;
    void enterState(int index);
    void applyPose();

    std::vector<AnimatorState> states_;
    std::unordered_map<std::string, bool> params_;
    int current_ = -1;
    float stateTime_ = 0.f;
    bool hasRest_ = false;
    Vec3 restPosition_{0.f};
    Quat restRotation_{1.f, 0.f, 0.f, 0.f};
    Vec3 appliedTravel_{0.f};
};

}  // namespace engine
