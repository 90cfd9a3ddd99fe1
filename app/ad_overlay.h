#pragma once
// AdOverlay: draws what the ad networks have on screen over the game, in the window:
// banners at their place and size, an open interstitial (or app-open ad) covering the game
// with its close button, a rewarded ad with its countdown and skip button, then its close
// button. The buttons close the ad through the sandbox, as a player's tap would.

#include "engine/render/overlay.h"

namespace app {

class AdOverlay : public engine::OverlaySource {
  public:
    void collectOverlay(std::vector<engine::OverlayItem>& out) override;
    void overlayPressed(int action) override;

    static constexpr int kClose = 1;
    static constexpr int kSkip = 2;
};

}  // namespace app
