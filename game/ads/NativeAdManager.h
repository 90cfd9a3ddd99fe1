#pragma once
// NativeAdManager: fills a native ad panel of its scene. When the remote flags allow it, the
// AdMob client is ready and no ad-free period runs, it asks once for a native ad; when one
// arrives it shows the panel, puts the ad's icon, ad-choices logo, headline, body and
// call-to-action into the panel's widgets and registers the panel as the ad's clickable
// body. A failed request is not retried in that scene.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/main_thread_link.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"
#include "sdk/mobileads/ad_error.h"

namespace sdk::mobileads {
class NativeAd;
}

namespace game {

class NativeAdManager : public engine::Component {
  public:
    // Scene content.
    std::string NativeAdUnitId;
    engine::Ref<engine::RawImage> AdIconTexture;  // receives the ad's icon
    engine::Ref<engine::RawImage> icon;           // receives the ad's ad-choices logo
    engine::Ref<engine::Text> AdHeadline, AdDescription, CallToAction;
    engine::Ref<engine::Entity> parent;  // the native ad panel

    // State.
    std::shared_ptr<sdk::mobileads::NativeAd> nativeAd;
    bool NativeAdLoaded = false;

    /// Waits for the flags and the AdMob client, then sends the one request of this scene.
    engine::Routine RequestNativeAd();
    void HandleNativeAdLoaded(const std::shared_ptr<sdk::mobileads::NativeAd>& ad);
    void HandleAdFailedToLoad(const sdk::mobileads::LoadAdError& error);
    /// Fills the widgets from the held ad. The panel argument is not used: parent always is.
    void ShowNativeAd(engine::Entity* panel, engine::RawImage* iconImage, engine::Text* headline,
                      engine::Text* description, engine::Text* callToAction,
                      engine::RawImage* adChoices);

    static void registerClass();

  protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

  private:
    using Link = engine::MainThreadLink<NativeAdManager>;
    std::shared_ptr<Link> link_;
};

}  // namespace game
