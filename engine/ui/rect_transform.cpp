/*
 * Keeps a widget's two corner offsets and derives position, size and the final canvas rectangle
 * from them. Nothing is cached: canvasRect asks for the parent's rectangle, which recurses up the
 * hierarchy to a canvas, so a change higher up shows at the next call.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/entity.h"
#include "engine/ui/canvas.h"

namespace engine {

void RectTransform::setSizeDelta(Vec2 size) {
    // Read before the offsets change, since it is computed from them; the pivot then stays put
    // while the edges move.
    const Vec2 pos = anchoredPosition();
    offsetMin_ = pos - size * pivot;
    offsetMax_ = pos + size * (Vec2(1.f) - pivot);
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec2 size = sizeDelta();
    return offsetMin_ + size * pivot;
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    const Vec2 delta = p - anchoredPosition();
    offsetMin_ += delta;
    offsetMax_ += delta;
}

void RectTransform::place(Vec2 anchor, Vec2 size, Vec2 position) {
    anchorMin = anchorMax = anchor;
    pivot = Vec2(0.5f);
    offsetMin_ = position - size * 0.5f;
    offsetMax_ = position + size * 0.5f;
}

void RectTransform::stretch(float left, float bottom, float right, float top) {
    anchorMin = Vec2(0.f);
    anchorMax = Vec2(1.f);
    pivot = Vec2(0.5f);
    offsetMin_ = Vec2(left, bottom);
    // Margins count inwards, so the max corner takes them negated: a right margin of 20 ends 20
    // units before the parent's edge.
    offsetMax_ = Vec2(-right, -top);
}

Rect RectTransform::parentRect() const {
    for (Entity* p = entity().parent(); p; p = p->parent()) {
        // Ancestors with neither component are skipped. The canvas is tested first, so it wins on
        // an entity that has both.
        if (auto* canvas = p->getComponent<Canvas>()) return canvas->extent();
        if (auto* rt = p->getComponent<RectTransform>()) return rt->canvasRect();
    }
    return Rect{Vec2(0.f), Vec2(0.f)};
}

Rect RectTransform::canvasRect() const {
    const Rect parent = parentRect();
    const Vec2 size = parent.size();
    // Local position and scale move the rect too (scroll contents, animated panels).
    const Vec3 local = entity().transform().localPosition();
    const Vec3 scale = entity().transform().localScale();
    Rect r{parent.min + anchorMin * size + offsetMin_, parent.min + anchorMax * size + offsetMax_};
    // Scaling is about the pivot and the local move comes after it, unscaled. An x range of
    // 100..300 with pivot 0.5, scale 2 and local x 10 becomes 0..400, then 10..410.
    const Vec2 pivotPoint = r.min + r.size() * pivot;
    r.min = pivotPoint + (r.min - pivotPoint) * Vec2(scale.x, scale.y) + Vec2(local.x, local.y);
    r.max = pivotPoint + (r.max - pivotPoint) * Vec2(scale.x, scale.y) + Vec2(local.x, local.y);
    return r;
}

}  // namespace engine
