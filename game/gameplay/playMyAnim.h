#pragma once
// playMyAnim: a platform zone (a lift, a turntable bay). When the player's car enters it, its
// own animator starts and the car is held in place horizontally (it may still rise, fall and
// turn) for 3 seconds, then let go.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class playMyAnim : public engine::Component {
  public:
    static constexpr float kHoldSeconds = 3.f;
    engine::Ref<engine::Entity> theCar;  // state: the car that entered

    /// Releases every constraint of the held car's rigid body.
    void unfreezPos();

    static void registerClass();

  protected:
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
