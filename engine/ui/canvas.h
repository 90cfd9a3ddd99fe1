#pragma once
// Canvas: the root of a UI tree. Widgets below it are laid out in canvas units, from
// (0, 0) at the bottom left to the reference resolution at the top right, and scaled to the
// screen so that the reference fits (matching width or height by matchWidthOrHeight).

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas : public Component {
  public:
    Vec2 referenceResolution{1920.f, 1080.f};
    float matchWidthOrHeight = 0.5f;  // 0 fits width, 1 fits height, between blends (log)
    int sortingOrder = 0;             // higher draws on top of lower

    /// Canvas units → screen pixels.
    float scaleFactor() const;
    /// The canvas's extent in canvas units on the current screen (the reference, widened
    /// or heightened to the screen's aspect).
    Vec2 size() const;
    /// The screen in canvas units: the reference rect, widened or heightened about its
    /// centre. Widgets directly under the canvas lay out in it.
    Rect extent() const;
    /// Screen pixel (origin top left, y down) → canvas units (origin bottom left).
    Vec2 screenToCanvas(Vec2 screenPixel) const;
    Vec2 canvasToScreen(Vec2 canvasPoint) const;
};

}  // namespace engine
