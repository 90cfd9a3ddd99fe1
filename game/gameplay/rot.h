#pragma once
// rot: a spinning prop. Every frame it turns its object about its local z axis by 40 degrees
// per second (fans, signs, wheels on display).

#include "engine/core/component.h"

namespace game {

class rot : public engine::Component {
  public:
    static constexpr float kDegreesPerSecond = 40.f;
    static void registerClass();

  protected:
    void onUpdate() override;
};

}  // namespace game
