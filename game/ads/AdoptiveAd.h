#pragma once
// AdoptiveAd: shows the menu small banner when its scene starts and hides that banner's
// view when its object is switched off (without the ad-free check: hiding is always allowed).

#include "engine/core/component.h"

namespace game {

class AdoptiveAd : public engine::Component {
  public:
    static void registerClass();

  protected:
    void onStart() override;
    void onDisable() override;
};

}  // namespace game
