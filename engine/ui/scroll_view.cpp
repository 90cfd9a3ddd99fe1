/*
 * Moves a content rect behind a viewport by changing its anchored position. Both rects are
 * compared in canvas units, and the normalized position is worked out from them on demand, so code
 * may move the content directly. Dragging shifts the content and clamps it at once; when it is not
 * held, the late update eases any remaining overshoot back to the range.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine {

float ScrollView::travel(int axis) const {
    auto* view = entity().getComponent<RectTransform>();
    auto* c = content.get();
    if (!view || !c) return 0.f;
    return std::max(0.f, c->canvasRect().size()[axis] - view->canvasRect().size()[axis]);
}

// Position 0: the content's min edge at the viewport's min edge; 1: max edge at max edge.
float ScrollView::rawNormalized(int axis) const {
    auto* view = entity().getComponent<RectTransform>();
    auto* c = content.get();
    const float span = travel(axis);
    if (!view || !c || span <= 0.f) return 0.f;
    // Grows as the content moves left or down. With content 1000 wide, a viewport of 400 and a
    // shift of 150, the result is 150/600 = 0.25.
    const float shift = view->canvasRect().min[axis] - c->canvasRect().min[axis];
    return shift / span;
}

float ScrollView::normalized(int axis) const {
    return std::clamp(rawNormalized(axis), 0.f, 1.f);
}

void ScrollView::setNormalized(int axis, float t) {
    auto* c = content.get();
    if (!c) return;
    t = std::clamp(t, 0.f, 1.f);
    // Raising the position moves the content the opposite way: from 0.25 to 0.75 over a travel of
    // 600 gives -300. With no travel the delta is 0 and nothing moves.
    const float delta = (rawNormalized(axis) - t) * travel(axis);
    Vec2 p = c->anchoredPosition();
    p[axis] += delta;
    c->setAnchoredPosition(p);
}

float ScrollView::horizontalNormalizedPosition() const {
    return normalized(0);
}
void ScrollView::setHorizontalNormalizedPosition(float t) {
    setNormalized(0, t);
}
float ScrollView::verticalNormalizedPosition() const {
    return normalized(1);
}
void ScrollView::setVerticalNormalizedPosition(float t) {
    setNormalized(1, t);
}

void ScrollView::pointerDown(const Vec2& p) {
    pressed_ = true;
    lastPointer_ = p;
}

void ScrollView::pointerDrag(const Vec2& p) {
    auto* c = content.get();
    if (!pressed_ || !c || !interactable) return;
    Vec2 delta = p - lastPointer_;
    // Updated before the axes are masked, so movement along a locked axis is dropped and does not
    // build up.
    lastPointer_ = p;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    c->setAnchoredPosition(c->anchoredPosition() + delta);
    clampContent();
}

float ScrollView::overshoot(int axis) const {
    auto* view = entity().getComponent<RectTransform>();
    auto* c = content.get();
    if (!view || !c) return 0.f;
    const float shift = view->canvasRect().min[axis] - c->canvasRect().min[axis];
    // With no travel the whole shift is overshoot, which brings short content back to the min
    // edge. A shift of 650 over a travel of 600 gives 50, and adding that to the position closes
    // the gap.
    return shift - std::clamp(shift, 0.f, travel(axis));
}

void ScrollView::onLateUpdate() {
    auto* c = content.get();
    if (pressed_ || !c) return;
    const float dt = entity().scene().engine().time().unscaledDeltaTime;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float gap = overshoot(axis);
        if (std::abs(gap) < 1e-3f) continue;  // in range, up to rounding
        // Exponential easing makes the speed independent of the frame rate: at dt 0.016 a gap of
        // 50 closes by about 7.4.
        float step = gap * (1.f - std::exp(-dt / kElasticity));
        // Without the snap the gap would only shrink towards zero and never quite close.
        if (std::abs(gap - step) < 0.5f) step = gap;
        Vec2 p = c->anchoredPosition();
        p[axis] += step;
        c->setAnchoredPosition(p);
    }
}

void ScrollView::clampContent() {
    for (int axis = 0; axis < 2; ++axis)
        if (travel(axis) > 0.f) setNormalized(axis, normalized(axis));
}

}  // namespace engine
