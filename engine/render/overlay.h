#pragma once
// Overlays: flat things drawn over the game and the UI, in screen pixels: the ads that the
// ad clients report as showing (banners where they sit, a full-screen ad with its close
// button, a rewarded ad's countdown and skip button) and the developer console.
//
// A source lists what it shows every frame; a press on one of its buttons reaches it
// through overlayPressed, and any press on a panel or button of an overlay is kept from the
// game and its UI.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct OverlayItem {
    enum class Kind { Panel, Button, Label };
    Kind kind = Kind::Panel;
    Rect rect;                       // screen pixels, min top left
    Vec4 color{0.f, 0.f, 0.f, 1.f};  // fill (a label's fill may be transparent)
    std::string text;
    float textSize = 24.f;  // pixels
    Vec4 textColor{1.f};
    TextAlign align = TextAlign::MiddleCenter;
    bool monospace = false;
    bool bold = false;  // labels and panels in the bold face (buttons always are)
    int action = 0;     // buttons: passed to overlayPressed
};

class OverlaySource {
  public:
    virtual ~OverlaySource() = default;
    /// Appends what it shows now, bottom first.
    virtual void collectOverlay(std::vector<OverlayItem>& out) = 0;
    /// One of its buttons was pressed.
    virtual void overlayPressed(int /*action*/) {}
};

}  // namespace engine
