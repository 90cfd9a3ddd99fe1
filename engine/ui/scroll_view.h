#pragma once
// ScrollView: a viewport over a larger content rect that the player drags. The normalized
// position is 0 at the content's left/bottom end and 1 at its right/top end.
//
// Content left out of range (moved past an end by code, or a row shorter than the viewport
// shifted away) springs back on its own once it is not held: each frame it closes most of
// the gap (time constant kElasticity seconds of real time) and snaps when within half a unit.
// Content shorter than the viewport rests with its left/bottom edge on the viewport's.

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

class ScrollView : public Selectable {
  public:
    static constexpr float kElasticity = 0.1f;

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

  protected:
    void onLateUpdate() override;

  private:
    /// How far the content lies beyond its range along an axis: positive past the max end
    /// (scrolled too far), negative before the min end; 0 in range.
    float overshoot(int axis) const;
    /// How far the content can move along an axis (content size - viewport size, ≥ 0).
    float travel(int axis) const;
    float normalized(int axis) const;
    float rawNormalized(int axis) const;  // may leave 0..1 while dragged past an end
    void setNormalized(int axis, float t);
    void clampContent();
    Vec2 lastPointer_{0.f};
};

}  // namespace engine
