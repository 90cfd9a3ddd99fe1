#pragma once
// ScrollView: a viewport over a larger content rect that the player drags. The normalized
// position is 0 at the content's left/bottom end and 1 at its right/top end.

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

class ScrollView : public Selectable {
  public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = false;

    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float t);
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float t);

    void pointerDown(const Vec2& p) override;
    void pointerDrag(const Vec2& p) override;
    void pointerUp(const Vec2&, bool) override { pressed_ = false; }

  private:
    /// How far the content can move along an axis (content size - viewport size, ≥ 0).
    float travel(int axis) const;
    float normalized(int axis) const;
    float rawNormalized(int axis) const;  // may leave 0..1 while dragged past an end
    void setNormalized(int axis, float t);
    void clampContent();
    Vec2 lastPointer_{0.f};
};

}  // namespace engine
