#pragma once
// MobileButton: an on-screen pedal or steering button that counts while it is held.
// The latest enabled button of a role is the live one (see MobileControls).

#include "engine/ui/selectable.h"
#include "vehicle/mobile_controls.h"

namespace vehicle {

class MobileButton : public engine::Selectable {
  public:
    explicit MobileButton(MobileButtonRole role = MobileButtonRole::Gas) : role_(role) {}

    MobileButtonRole role() const { return role_; }
    /// 1 while held and pressable, else 0.
    float input() const { return pressed() && pressable() ? 1.f : 0.f; }

    void pointerDown(const engine::Vec2&) override { pressed_ = true; }
    void pointerUp(const engine::Vec2&, bool) override { pressed_ = false; }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    MobileButtonRole role_;
};

}  // namespace vehicle
