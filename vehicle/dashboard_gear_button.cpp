/*
 * Connects a slider to the car's gear selection: each value change reaches changeGear(), which
 * reads the slider again and hands the matching selection to the car. A slider that is not set
 * when the button is created gets no listener, but changeGear() can still be called directly.
 */
#include "vehicle/dashboard_gear_button.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/slider.h"
#include "vehicle/vehicle_controller.h"

namespace vehicle {

GearSelection DashboardGearButton::selectionFor(float value) {
    // Rounds to the nearest whole number, halves away from zero: 0.4 is Drive, 0.5 Neutral, 1.5
    // Reverse. Values outside 0..2 fall to the nearer end.
    const long n = std::lround(value);
    if (n <= 0) return GearSelection::Drive;
    if (n == 1) return GearSelection::Neutral;
    return GearSelection::Reverse;
}

void DashboardGearButton::onCreate() {
    engine::Slider* slider = gearSlider.get();
    if (!slider) return;
    // The slider keeps the listener, so a weak pointer lets the button be destroyed first without
    // being kept alive or called afterwards.
    std::weak_ptr<DashboardGearButton> self = weakSelf<DashboardGearButton>();
    slider->valueListeners.push_back([self](float) {
        if (auto button = self.lock(); button && button->isActiveAndEnabled()) button->changeGear();
    });
}

void DashboardGearButton::changeGear() {
    engine::Slider* slider = gearSlider.get();
    VehicleController* target = car ? car.get() : findPlayerCar(entity().scene().engine());
    if (!slider || !target) {
        engine::Log::warning("The gear button has no slider or no car to change gear on");
        return;
    }
    target->setGearSelection(selectionFor(slider->value()));
}

}  // namespace vehicle
