/*
 * Registers the button for its role while enabled and releases it when disabled.
 */
#include "vehicle/mobile_button.h"

namespace vehicle {

void MobileButton::onEnable() {
    MobileControls::set(role_, this);
}

void MobileButton::onDisable() {
    pressed_ = false;
    // A button enabled later may hold the role by now, and its registration must survive.
    if (MobileControls::button(role_) == this) MobileControls::set(role_, nullptr);
}

}  // namespace vehicle
