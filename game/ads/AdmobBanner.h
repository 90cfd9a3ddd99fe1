#pragma once
// AdmobBanner: a stand-alone AdMob banner a scene may carry (the splash has one). Once the
// remote flags allow it, the AdMob client is ready and no ad-free period runs, it creates
// its own anchored adaptive banner at its position and loads it; the view is visible as
// soon as it fills. The splash hides it when the player taps to start. The view belongs to
// the component and goes with it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "sdk/mobileads/ad_size.h"

namespace sdk::mobileads {
class BannerView;
}

namespace game {

class AdmobBanner : public engine::Component {
  public:
    enum class BannerPos : std::int32_t {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        BottomLeft = 3,
        BottomCenter = 4,
        BottomRight = 5,
    };

    // Scene content.
    std::string BannerID;
    BannerPos BannerPOS = BannerPos::BottomCenter;

    /// The AdMob position a BannerPos names.
    static sdk::mobileads::AdPosition adPosition(BannerPos position);

    /// Creates the banner view for the unit id at BannerPOS and loads it.
    void initAdmobBanner(const std::string& unitId);
    void showBanner();
    /// Hides the banner view if there is one.
    void hideBanner();
    void DestroyBanner();
    const std::shared_ptr<sdk::mobileads::BannerView>& view() const { return bannerView; }

    static void registerClass();

  protected:
    void onStart() override;
    void onDestroy() override;

    std::shared_ptr<sdk::mobileads::BannerView> bannerView;

  private:
    engine::Routine showWhenAllowed();
};

}  // namespace game
