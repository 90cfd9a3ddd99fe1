#pragma once
// changeSpeed: the speed-mode button of the driving display. Each press applies the mode at
// `counter` to the player's car as rigid-body drag (mode 0: 3, mode 1: 1.5, mode 2: 1), keeps
// that mode's indicator shown and flashes its banner for 2 s. A level starts in mode 1, so
// the first press re-applies mode 1 and the presses after it cycle 2, 0, 1, ...
// Every press arms its own banner time-out: a banner shown by a second press within 2 s is
// hidden when the first press's time runs out.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class changeSpeed : public engine::Component {
  public:
    engine::Ref<engine::Entity> myCar;                         // the car tagged "Player", at start
    std::vector<engine::Ref<engine::Entity>> speedImages;      // mode indicators (scene)
    std::vector<engine::Ref<engine::Entity>> speedModeimages;  // mode banners (scene)
    std::int32_t counter = 0;                                  // the mode the next press applies

    /// Button action: applies the mode at `counter` and moves it on (0 -> 1 -> 2 -> 0).
    void ChangeCarSpeed();
    /// Sets the car's drag, shows the indicator and the banner of the image index.
    void CarSpeed(float drag, std::int32_t image);
    /// Hides every mode banner.
    void turnOffImage();

    static void registerClass();

  protected:
    void onStart() override;

  private:
    void showOnly(std::vector<engine::Ref<engine::Entity>>& list, std::int32_t index);
};

}  // namespace game
