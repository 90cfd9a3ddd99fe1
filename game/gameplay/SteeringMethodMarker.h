#pragma once
// SteeringMethodMarker: on the settings panel, the mark of one steering method. It is shown
// while that method is the stored one (a level reads an absent "controlers" as the wheel),
// so the panel always shows what drives the car, however the choice was made.

#include <string>

#include "engine/core/component.h"

namespace game {

class SteeringMethodMarker : public engine::Component {
  public:
    std::string method;  // "steering", "tilt" or "leftright"

  protected:
    void onUpdate() override;
};

}  // namespace game
