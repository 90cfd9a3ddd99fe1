#include "engine/ui/ui_occlusion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Screen pixels the quad may touch: its rect, or for a turned quad the box around it, cut
// to the screen.
Rect touchedPixels(const UiQuad& q, const Rect& screen) {
    Rect r = q.rect;
    if (q.rotation != 0.f) {
        const Vec2 c = r.center();
        const Vec2 h = r.size() * 0.5f;
        const float cs = std::abs(std::cos(q.rotation)), sn = std::abs(std::sin(q.rotation));
        const Vec2 e(h.x * cs + h.y * sn, h.x * sn + h.y * cs);
        r = Rect{c - e, c + e};
    }
    return Rect{glm::max(r.min, screen.min), glm::min(r.max, screen.max)};
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

}  // namespace

bool UiOcclusion::isOpaque(const UiQuad& q) {
    return !q.texture && q.color.a >= 1.f && q.rotation == 0.f;
}

bool UiOcclusion::cull(UiDrawList& list, Vec2 screenSize) {
    const Rect screen{Vec2(0.f), screenSize};
    auto& quads = list.quads;
    // Only sizeable opaque quads are tried as covers: glyphs and thin lines hide little and
    // would make the test quadratic in long texts.
    const float minCover = 0.005f * screenSize.x * screenSize.y;
    std::vector<std::size_t> covers;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Vec2 s = quads[i].rect.size();
        if (isOpaque(quads[i]) && s.x * s.y >= minCover) covers.push_back(i);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Rect touched = touchedPixels(quads[i], screen);
        bool hidden = touched.min.x >= touched.max.x || touched.min.y >= touched.max.y;
        for (auto j = std::upper_bound(covers.begin(), covers.end(), i);
             !hidden && j != covers.end(); ++j)
            hidden = holds(quads[*j].rect, touched);
        if (hidden) continue;
        if (kept != i) quads[kept] = std::move(quads[i]);
        ++kept;
    }
    quads.resize(kept);
    return !quads.empty() && isOpaque(quads.front()) && holds(quads.front().rect, screen);
}

}  // namespace engine
