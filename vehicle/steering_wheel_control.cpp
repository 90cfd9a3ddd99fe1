/*
 * Turns a finger's path around the wheel's centre into a steering angle by adding up small turns
 * between pointer events. The angle outlives the touch: after release onUpdate() winds it back to
 * 0 while input() already reads 0. Enabling makes this wheel the live one in MobileControls, and
 * disabling resets it and gives that place up.
 */
#include "vehicle/steering_wheel_control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "vehicle/mobile_controls.h"

namespace vehicle {
namespace {

float pointerAngle(const engine::Vec2& centre, const engine::Vec2& p) {
    return glm::degrees(std::atan2(p.y - centre.y, p.x - centre.x));
}

// The shorter way from a to b, in degrees (-180..180).
float shortestTurn(float a, float b) {
    // Crossing the ±180 seam must not count as a full turn: from 170 to -170 gives 20, not -340.
    float d = std::fmod(b - a + 540.f, 360.f) - 180.f;
    return d;
}

}  // namespace

float SteeringWheelControl::input() const {
    // Also guards the division below; a maximum of 0 or less means no steering.
    if (!pressed() || maxSteeringAngle <= 0.f) return 0.f;
    return std::clamp(angle_ / maxSteeringAngle, -1.f, 1.f);
}

engine::Vec2 SteeringWheelControl::centre() const {
    auto* rect = entity().getComponent<engine::RectTransform>();
    return rect ? rect->canvasRect().center() : engine::Vec2(0.f);
}

void SteeringWheelControl::pointerDown(const engine::Vec2& p) {
    pressed_ = true;
    // Only the starting point is noted, so the wheel does not jump to the finger, and a wheel
    // caught while turning back goes on from its present angle.
    lastPointerAngle_ = pointerAngle(centre(), p);
}

void SteeringWheelControl::pointerDrag(const engine::Vec2& p) {
    if (!pressed_) return;
    const float now = pointerAngle(centre(), p);
    // Angles grow counter-clockwise; the wheel turns clockwise for right.
    angle_ -= shortestTurn(lastPointerAngle_, now);
    // The excess is dropped while the pointer angle still moves on, so at full lock the wheel
    // answers as soon as the finger turns back.
    angle_ = std::clamp(angle_, -maxSteeringAngle, maxSteeringAngle);
    lastPointerAngle_ = now;
    showAngle();
}

void SteeringWheelControl::pointerUp(const engine::Vec2&, bool) {
    pressed_ = false;
}

// Unscaled time: the wheel turns back on a paused screen too.
void SteeringWheelControl::onUpdate() {
    if (pressed_ || angle_ == 0.f) return;
    const float step = returnSpeed * entity().scene().engine().time().unscaledDeltaTime;
    // The last step lands on exactly 0 instead of swinging past it. At 720 degrees per second and
    // 1/60 s a step is 12 degrees: 20 goes to 8, then to 0.
    angle_ = std::abs(angle_) <= step ? 0.f : angle_ - std::copysign(step, angle_);
    showAngle();
}

void SteeringWheelControl::showAngle() {
    transform().setLocalRotation(glm::angleAxis(glm::radians(-angle_), engine::kForward));
}

void SteeringWheelControl::onEnable() {
    MobileControls::setWheel(this);
}

void SteeringWheelControl::onDisable() {
    pressed_ = false;
    angle_ = 0.f;
    showAngle();
    // Another wheel enabled since then keeps its place.
    if (MobileControls::steeringWheel() == this) MobileControls::setWheel(nullptr);
}

}  // namespace vehicle
