#pragma once
// DashboardGearButton: the gear lever of the driving display. Its slider picks the gear
// selection (0 Drive, 1 Neutral, 2 Reverse); changeGear applies the slider's value to the
// car, and moving the slider applies it too. Drive puts the box back in first gear.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "vehicle/drive_logic.h"

namespace engine {
class Slider;
}

namespace vehicle {

class VehicleController;

class DashboardGearButton : public engine::Component {
  public:
    engine::Ref<engine::Slider> gearSlider;
    engine::Ref<VehicleController> car;  // empty: the car tagged "Player"

    void changeGear();
    /// The selection the slider's value stands for.
    static GearSelection selectionFor(float sliderValue);

  protected:
    void onCreate() override;
};

}  // namespace vehicle
