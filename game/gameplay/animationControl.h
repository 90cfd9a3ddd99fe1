#pragma once
// animationControl: a trigger zone that starts a prop's animation the first time the
// player's car drives into it (a barrier lifting, a shutter rolling up). The zone switches
// its own box collider off, so the animation starts once.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class animationControl : public engine::Component {
  public:
    engine::Ref<engine::Entity> AnimObj;  // the object whose animator is started
    bool playAnim = false;                // state

    static void registerClass();

  protected:
    void onStart() override { playAnim = false; }
    void onTriggerEnter(engine::Collider& other) override;

  private:
    void play();
};

}  // namespace game
