#pragma once
// MobileControls: the on-screen driving controls that are live now. Each control registers
// itself while it is enabled; the car reads them through here, so it needs no scene search.

#include <array>

namespace vehicle {

class MobileButton;
class SteeringWheelControl;

enum class MobileButtonRole { Gas = 0, Brake, Left, Right, Handbrake, Count };

class MobileControls {
  public:
    /// The live button with this role, or nullptr.
    static MobileButton* button(MobileButtonRole role);
    /// 1 while the live button with this role is held, else 0.
    static float value(MobileButtonRole role);
    /// The live on-screen steering wheel, or nullptr.
    static SteeringWheelControl* steeringWheel();
    /// The wheel's current input (0 when there is none or it is not touched).
    static float steeringWheelInput();

  private:
    friend class MobileButton;
    friend class SteeringWheelControl;
    static void set(MobileButtonRole role, MobileButton* button);
    static void setWheel(SteeringWheelControl* wheel);
};

}  // namespace vehicle
