/*
 * Plays one procedural motion at a time on its entity, picked by boolean parameters. Enabling
 * captures the current transform as the rest pose; each update then chooses a state, advances its
 * time and writes a pose relative to that rest. Root travel is kept apart from the pose offset so
 * that it can survive a change of state.
 */
#include "engine/anim/animator.h"

#include "engine/core/engine.h"
#include "engine/core/entity.h"

namespace engine {

Animator& Animator::addState(AnimatorState state) {
    // A parameter already present keeps its value, so a setBool made before addState is not lost.
    if (!state.parameter.empty()) params_.try_emplace(state.parameter, false);
    states_.push_back(std::move(state));
    return *this;
}

void Animator::setBool(std::string_view name, bool value) {
    params_[std::string(name)] = value;
}

bool Animator::getBool(std::string_view name) const {
    auto it = params_.find(std::string(name));
    return it != params_.end() && it->second;
}

// The pointer refers into states_ and can dangle after a later addState.
const AnimatorState* Animator::currentState() const {
    return current_ >= 0 ? &states_[static_cast<std::size_t>(current_)] : nullptr;
}

int Animator::chooseState() const {
    // Earlier states win: if two parameters are true, the one added first plays. A state without a
    // parameter is considered only when none is true.
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (!states_[i].parameter.empty() && getBool(states_[i].parameter))
            return static_cast<int>(i);
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].parameter.empty()) return static_cast<int>(i);
    return -1;
}

void Animator::enterState(int index) {
    if (index == current_) return;
    if (const AnimatorState* old = currentState()) {
        // Hooks run from a copy of the list, so one that adds states cannot upset the loop.
        auto hooks = old->hooks;
        for (auto& h : hooks) h->onStateExit(*this);
    }
    current_ = index;
    stateTime_ = 0.f;
    appliedTravel_ = Vec3(0.f);
    if (const AnimatorState* now = currentState()) {
        auto hooks = now->hooks;
        for (auto& h : hooks) h->onStateEnter(*this);
    }
}

void Animator::advance(float dt) {
    if (!hasRest_) return;
    const int next = chooseState();
    if (next != current_) {
        // Leave the old state at rest before the new one takes over; travel made so far
        // stays, so the next state starts where the entity is.
        transform().setLocalRotation(restRotation_);
        transform().setLocalPosition(restPosition_ + appliedTravel_);
        restPosition_ = restPosition_ + appliedTravel_;
        appliedTravel_ = Vec3(0.f);
        enterState(next);
    }
    stateTime_ += dt * speed;
    applyPose();
}

void Animator::applyPose() {
    const AnimatorState* s = currentState();
    if (!s) return;
    const MotionSample m = sampleMotion(s->motion, stateTime_);
    // Travel is turned into the parent's space by the rest rotation.
    if (applyRootMotion) appliedTravel_ = restRotation_ * m.rootTravel;
    Transform& t = transform();
    t.setLocalRotation(restRotation_ * m.rotation);
    t.setLocalPosition(restPosition_ + appliedTravel_ + restRotation_ * m.poseOffset);
}

void Animator::onEnable() {
    restPosition_ = transform().localPosition();
    restRotation_ = transform().localRotation();
    appliedTravel_ = Vec3(0.f);
    hasRest_ = true;
    // Clearing the index makes enterState run even for the state played before, restarting its
    // time and its enter hooks.
    current_ = -1;
    enterState(chooseState());
}

void Animator::onDisable() {
    // The pose stays where it is; travel made with root motion is kept.
    hasRest_ = false;
}

void Animator::onUpdate() {
    advance(Time::deltaTime());
}

}  // namespace engine
