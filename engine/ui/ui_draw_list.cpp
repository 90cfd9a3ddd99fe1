/*
 * Trims a quad to a clip rectangle, cutting the same fractions off its texture coordinates so that
 * the picture neither shifts nor squashes.
 */
#include "engine/ui/ui_draw_list.h"

#include <algorithm>

namespace engine {

bool clipQuad(UiQuad& q, const Rect& clip) {
    const Rect r = q.rect;
    const Vec2 size = r.size();
    if (size.x <= 0.f || size.y <= 0.f) return false;
    const Vec2 lo = glm::max(r.min, clip.min);
    const Vec2 hi = glm::min(r.max, clip.max);
    if (lo.x >= hi.x || lo.y >= hi.y) return false;
    const Vec2 uvSpan = q.uvMax - q.uvMin;
    const Vec2 t0 = (lo - r.min) / size;
    const Vec2 t1 = (hi - r.min) / size;
    // uvMax goes first because both lines need the old uvMin.
    q.uvMax = q.uvMin + uvSpan * t1;
    q.uvMin = q.uvMin + uvSpan * t0;
    q.rect = Rect{lo, hi};
    return true;
}

}  // namespace engine
