#pragma once
// AdsCalling: placed in a gameplay scene, it starts the ad manager's gameplay routine when
// the scene starts online (AdMob initialised again, the New small banner loaded). Entered
// offline, it does nothing, and nothing retries in that scene.

#include "engine/core/component.h"

namespace game {

class AdsCalling : public engine::Component {
  public:
    static void registerClass();

  protected:
    void onStart() override;
};

}  // namespace game
