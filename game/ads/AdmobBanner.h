#pragma once
// AdmobBanner: a stand-alone banner component a scene may carry (the splash has one when the
// remote flag allows). The splash hides it when the player taps to start.

#include <memory>

#include "engine/core/component.h"

namespace sdk::mobileads {
class BannerView;
}

namespace game {

class AdmobBanner : public engine::Component {
  public:
    /// Hides the banner view if there is one.
    void hideBanner();

    static void registerClass();

  protected:
    std::shared_ptr<sdk::mobileads::BannerView> bannerView;
};

}  // namespace game
