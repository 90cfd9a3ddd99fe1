/*
 * Keeps one pointer per button role and one for the wheel, and turns them into plain numbers, with
 * 0 for a control that is absent. The pointers are not owned: a control has to take itself out
 * when disabled, or the reads here would reach a dead object.
 */
#include "vehicle/mobile_controls.h"

#include <cstddef>

#include "vehicle/mobile_button.h"
#include "vehicle/steering_wheel_control.h"

namespace vehicle {
namespace {

struct Live {
    std::array<MobileButton*, static_cast<std::size_t>(MobileButtonRole::Count)> buttons{};
    SteeringWheelControl* wheel = nullptr;
};

Live& live() {
    // Built at first use, so a control may register at any point of start-up.
    static Live l;
    return l;
}

std::size_t slot(MobileButtonRole role) {
    const auto i = static_cast<std::size_t>(role);
    // Keeps the index inside the array; Count or any value beyond it lands on slot 0, which is
    // Gas.
    return i < static_cast<std::size_t>(MobileButtonRole::Count) ? i : 0;
}

}  // namespace

MobileButton* MobileControls::button(MobileButtonRole role) {
    return live().buttons[slot(role)];
}

float MobileControls::value(MobileButtonRole role) {
    MobileButton* b = button(role);
    return b ? b->input() : 0.f;
}

SteeringWheelControl* MobileControls::steeringWheel() {
    return live().wheel;
}

float MobileControls::steeringWheelInput() {
    SteeringWheelControl* w = steeringWheel();
    return w ? w->input() : 0.f;
}

void MobileControls::set(MobileButtonRole role, MobileButton* button) {
    live().buttons[slot(role)] = button;
}

void MobileControls::setWheel(SteeringWheelControl* wheel) {
    live().wheel = wheel;
}

}  // namespace vehicle
