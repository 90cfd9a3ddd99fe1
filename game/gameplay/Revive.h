#pragma once
// Revive: on the revive panel. While the panel is up the New small banner is hidden (it
// would sit over the panel's buttons), and the panel's close button appears 2 s after the
// panel, so the player sees the offer before the way out. When the panel goes, the banner
// comes back if the remote configuration wants it on the dance screen.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class Revive : public engine::Component {
  public:
    engine::Ref<engine::Entity> Closebtn;  // the panel's close button (scene), hidden at first

    /// Shows the close button.
    void Active_Closebtn();

    static void registerClass();

  protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
