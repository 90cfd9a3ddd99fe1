#pragma once
// LoadScene: the splash screen's controller. It offers the tap-to-start button once its
// gate opens (10 seconds after the scene starts at the latest, earlier when the remote flags
// and a ready splash interstitial allow) and leads to the main menu.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace game {

class LoadScene : public engine::Component {
  public:
    /// Seconds of play time from which the tap-to-start may be offered: scene start + 10.
    float loadingTime = 0.f;
    /// True until the timeout has shown the tap-to-start.
    bool CallOnce = true;
    // Scene content.
    engine::Ref<engine::Entity> loadingImg;  // may be absent
    engine::Ref<engine::Entity> TapToSart;
    engine::Ref<engine::Button> Loadbtn;  // not interactable until the gate opens

    static constexpr float kGateSeconds = 10.f;

    /// Leaves the splash for the main menu (bound to Loadbtn).
    void LoadScene1();

    static void registerClass();

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    bool timedOut() const;
    void openGate();
    bool splashAdReadyEarly() const;
};

}  // namespace game
