#pragma once
// What the UI (and anything drawn flat over the game: ad overlays, the console) asks the
// renderer to draw: textured, tinted rectangles in screen pixels, origin top left, in
// order, later on top. A quad without a texture is a plain colour; a rotated quad (the
// steering wheel) turns about its centre.

#include <memory>
#include <vector>

#include "engine/core/image_data.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct UiQuad {
    Rect rect;             // pixels: min is the top-left corner, max the bottom-right
    Vec2 uvMin{0.f, 0.f};  // texture coordinates at rect.min (rows from the top)
    Vec2 uvMax{1.f, 1.f};
    Vec4 color{1.f};
    std::shared_ptr<const ImageData> texture;  // null: white
    float rotation = 0.f;  // radians about the rect's centre, clockwise as seen on screen
};

/// Same rect, texture coordinates, colour, texture (the same picture) and turn.
inline bool operator==(const UiQuad& a, const UiQuad& b) {
    return a.rect.min == b.rect.min && a.rect.max == b.rect.max && a.uvMin == b.uvMin &&
           a.uvMax == b.uvMax && a.color == b.color && a.texture == b.texture &&
           a.rotation == b.rotation;
}

struct UiDrawList {
    std::vector<UiQuad> quads;
    void clear() { quads.clear(); }
    void add(const UiQuad& q) { quads.push_back(q); }
    void addRect(const Rect& r, const Vec4& color) {
        quads.push_back(UiQuad{r, {0.f, 0.f}, {1.f, 1.f}, color, nullptr});
    }
};

/// Cuts the quad to the clip rect, its texture coordinates with it. False when nothing is
/// left of it.
bool clipQuad(UiQuad& quad, const Rect& clip);

}  // namespace engine
