#pragma once
// AdsControlPanel: sits on a panel that the rectangle ad must not cover. While the panel is
// open the rectangle of the preferred network is hidden; closing the panel shows it again.
// A panel that goes because its scene ends is not being closed, so it shows nothing.

#include "engine/core/component.h"

namespace game {

class AdsControlPanel : public engine::Component {
  public:
    static void registerClass();

  protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
