#pragma once
// RectTransform: a widget's rectangle, placed inside its parent's rectangle by anchors
// (fractions of the parent), a pivot and edge offsets, in canvas units.
//
//   min corner = parent.min + anchorMin * parent.size + offsetMin
//   max corner = parent.min + anchorMax * parent.size + offsetMax
// anchoredPosition is the pivot's offset from the anchors' reference point; sizeDelta is
// the size beyond the anchors' span. Setting either moves the offsets and back.

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/math.h"

namespace engine {

struct Rect {
    Vec2 min{0.f};
    Vec2 max{0.f};
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};

    Vec2 offsetMin() const { return offsetMin_; }
    Vec2 offsetMax() const { return offsetMax_; }
    void setOffsetMin(Vec2 v) { offsetMin_ = v; }
    void setOffsetMax(Vec2 v) { offsetMax_ = v; }
    Vec2 sizeDelta() const { return offsetMax_ - offsetMin_; }
    void setSizeDelta(Vec2 size);
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);

    /// Places the rect: anchors at one point, pivot in the middle, given size and position.
    void place(Vec2 anchor, Vec2 size, Vec2 position = Vec2(0.f));
    /// Stretches over the parent, inset by the given margins (left, bottom, right, top).
    void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    /// The rectangle in canvas units (the canvas's own rect is 0..reference resolution).
    Rect canvasRect() const;
    /// Parent's rect in canvas units (the canvas size for a widget directly under it).
    Rect parentRect() const;

  private:
    Vec2 offsetMin_{-50.f, -15.f};
    Vec2 offsetMax_{50.f, 15.f};
};

}  // namespace engine
