#pragma once
// player: a runner of the celebration scene. Touching an "obstacles" prop stops it (its body
// turns kinematic) and spoils its run; reaching the "Comple" target with a clean run shows
// its confetti. playerDance puts a dancing figure and a camera on their spawn points.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"

namespace game {

class player : public engine::Component {
  public:
    engine::Blueprint playerObj;  // the dancing character's template
    engine::Ref<engine::Entity> playerSpawnPoint, CameraSpawnPosition;
    engine::Ref<engine::Entity> myConfetti;
    std::int32_t triggercount = 0;  // state

    /// The figure at its spawn point with one of its six dances, and a camera watching it.
    void playerDance();

    static void registerClass();

  protected:
    void onStart() override { triggercount = 0; }
    void onCollisionEnter(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;

  private:
    void stop();
};

}  // namespace game
