#pragma once
// SaveNoticeOverlay: while the save file could not be read (the store leaves it as it is and
// saves nothing), a line on the main menu tells the player that progress will not be kept
// this run. It sits in the strip above the bottom banner, clear of the menu's buttons and of
// the ads, and takes no presses.

#include <string>

#include "engine/render/overlay.h"

namespace engine {
class Engine;
class PrefStore;
}  // namespace engine

namespace app {

class SaveNoticeOverlay : public engine::OverlaySource {
  public:
    SaveNoticeOverlay(const engine::PrefStore& prefs, engine::Engine& engine)
        : prefs_(prefs), engine_(engine) {}
    void collectOverlay(std::vector<engine::OverlayItem>& out) override;

    static constexpr const char* kText =
        "Progress will not be saved this run: the save file cannot be read";
    static constexpr const char* kScene = "MainMenu";

  private:
    const engine::PrefStore& prefs_;
    engine::Engine& engine_;
};

}  // namespace app
