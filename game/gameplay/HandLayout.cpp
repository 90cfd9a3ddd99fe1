#include "game/gameplay/HandLayout.h"

#include "engine/core/entity.h"

namespace game {
namespace {

engine::Vec2 pivotPoint(const engine::RectTransform& rt) {
    const engine::Rect r = rt.canvasRect();
    return r.min + r.size() * rt.pivot;
}

}  // namespace

void HandLayout::moveOnto(engine::RectTransform& control, const engine::RectTransform& place) {
    // Offsets are canvas units whatever the parents' sizes, so the gap is the move.
    control.setAnchoredPosition(control.anchoredPosition() + pivotPoint(place) -
                                pivotPoint(control));
}

void HandLayout::moveOnto(const Rects& controls, const Rects& places) {
    for (std::size_t i = 0; i < kControls; ++i) {
        engine::RectTransform* c = controls[i].get();
        const engine::RectTransform* p = places[i].get();
        if (c && p) moveOnto(*c, *p);
    }
}

}  // namespace game
