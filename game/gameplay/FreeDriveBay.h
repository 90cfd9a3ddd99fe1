#pragma once
// FreeDriveBay: a marked bay of the free-drive map. Placed on the bay's trigger volume (its
// centre region); when the player's car enters it, it raises the free-drive manager's
// `iswin`, which pays and opens the complete panel once per drive. Crashes play no part in
// free drive: nothing else decides the outcome there.

#include "engine/core/component.h"

namespace game {

class FreeDriveBay : public engine::Component {
  public:
    /// The car has entered this bay during this drive (state).
    bool reached = false;

    static void registerClass();

  protected:
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
