/*
 * Converts between screen pixels and canvas units. One scale factor, recomputed from the current
 * screen size at each call, serves both axes, and a margin centres the reference rect on the
 * screen. The two point conversions are inverses, so a change to one needs the matching change in
 * the other.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/screen.h"

namespace engine {

float Canvas::scaleFactor() const {
    const float sw = static_cast<float>(Screen::width()) / referenceResolution.x;
    const float sh = static_cast<float>(Screen::height()) / referenceResolution.y;
    // Blend in log space, as a designer expects when matching between width and height.
    const float logScale =
        std::log2(sw) * (1.f - matchWidthOrHeight) + std::log2(sh) * matchWidthOrHeight;
    // With a 1920x1080 reference, a 3840x1080 screen and a match of 0.5, the ratios 2 and 1 blend
    // to 2^0.5, about 1.41.
    return std::exp2(logScale);
}

Vec2 Canvas::size() const {
    const float s = scaleFactor();
    return Vec2(static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s);
}

Rect Canvas::extent() const {
    // Negative on an axis where the screen shows less than the reference, so the extent then lies
    // inside it.
    const Vec2 margin = (size() - referenceResolution) * 0.5f;
    return Rect{-margin, referenceResolution + margin};
}

Vec2 Canvas::screenToCanvas(Vec2 p) const {
    const float s = scaleFactor();
    const Vec2 fromBottom(p.x, static_cast<float>(Screen::height()) - p.y);
    // The reference rect is centred on the screen's canvas extent.
    const Vec2 margin = (size() - referenceResolution) * 0.5f;
    return fromBottom / s - margin;
}

Vec2 Canvas::canvasToScreen(Vec2 c) const {
    const float s = scaleFactor();
    const Vec2 margin = (size() - referenceResolution) * 0.5f;
    const Vec2 fromBottom = (c + margin) * s;
    return Vec2(fromBottom.x, static_cast<float>(Screen::height()) - fromBottom.y);
}

}  // namespace engine
