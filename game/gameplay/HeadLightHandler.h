#pragma once
// HeadLightHandler: in the multi-level scene, switches the low beams of the manager's car off
// when the scene starts.

#include "engine/core/component.h"

namespace game {

class HeadLightHandler : public engine::Component {
  public:
    static void registerClass();

  protected:
    void onStart() override;
};

}  // namespace game
