#pragma once
// Music: the persistent music object. It survives scene loads until the player's first
// level of the level-based modes has started; from then on a new one removes itself at once.
// What it plays is set on its scene object.

#include "engine/core/component.h"

namespace game {

class Music : public engine::Component {
  public:
    static inline Music* _instance = nullptr;  // the latest created music object

    static void registerClass();

  protected:
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace game
