/*
 * Adds one translucent label to the overlay on the main menu while the preference store is not
 * keeping progress.
 */
#include "app/save_notice_overlay.h"

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/prefs/pref_store.h"

namespace app {

void SaveNoticeOverlay::collectOverlay(std::vector<engine::OverlayItem>& out) {
    if (prefs_.keepsProgress() || engine_.activeSceneName() != kScene) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Between the menu's lowest buttons (above 0.825 of the height) and the bottom banner
    // (below 0.875).
    engine::OverlayItem line;
    line.kind = engine::OverlayItem::Kind::Label;
    // Fractions of the screen keep the strip in place at other sizes: 1000 pixels high, it spans
    // 831 to 869 with text size 26.
    line.rect = engine::Rect{{w * 0.15f, h * 0.831f}, {w * 0.85f, h * 0.869f}};
    line.color = {0.f, 0.f, 0.f, 0.55f};
    line.text = kText;
    line.textSize = h * 0.026f;
    line.textColor = {1.f, 0.85f, 0.4f, 1.f};
    out.push_back(std::move(line));
}

}  // namespace app
