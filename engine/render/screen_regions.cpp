#include "engine/render/screen_regions.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect PixelRect::united(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect PixelRect::clippedTo(const PixelRect& o) const {
    PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return r.empty() ? PixelRect{} : r;
}

PixelRect projectedRect(const BoundingSphere& s, const Mat4& viewProj, const PixelRect& vp) {
    const Bounds box{s.center - Vec3(s.radius), s.center + Vec3(s.radius)};
    return projectedRect(box, Mat4(1.f), viewProj, vp);
}

PixelRect projectedRect(const Bounds& local, const Mat4& model, const Mat4& viewProj,
                        const PixelRect& vp) {
    // The box's picture is the hull of its corners' pictures, once the part behind the camera
    // is cut off: corners in front count, and so do the points where its edges cross the
    // plane just in front of the camera.
    constexpr float kInFront = 1e-3f;
    const Mat4 m = viewProj * model;
    Vec4 clip[8];
    for (int i = 0; i < 8; ++i) clip[i] = m * Vec4(local.corner(i), 1.f);
    Vec2 lo(1e30f), hi(-1e30f);
    bool any = false;
    auto add = [&](const Vec4& c) {
        const Vec2 ndc = Vec2(c) / c.w;
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
        any = true;
    };
    for (int i = 0; i < 8; ++i) {
        if (clip[i].w >= kInFront) add(clip[i]);
        for (const int bit : {1, 2, 4}) {  // the edges from corner i to the corners past it
            if (i & bit) continue;
            const Vec4& a = clip[i];
            const Vec4& b = clip[i | bit];
            if ((a.w < kInFront) == (b.w < kInFront)) continue;
            add(a + (b - a) * ((kInFront - a.w) / (b.w - a.w)));
        }
    }
    if (!any) return {};
    if (hi.x < -1.f || hi.y < -1.f || lo.x > 1.f || lo.y > 1.f) return {};
    lo = glm::max(lo, Vec2(-1.f));
    hi = glm::min(hi, Vec2(1.f));
    const float w = static_cast<float>(vp.x1 - vp.x0), h = static_cast<float>(vp.y1 - vp.y0);
    // A pixel of margin each way: the rasteriser's coverage is not quite the exact hull.
    const PixelRect r{
        static_cast<int>(std::floor(static_cast<float>(vp.x0) + (lo.x * 0.5f + 0.5f) * w)) - 1,
        static_cast<int>(std::floor(static_cast<float>(vp.y0) + (lo.y * 0.5f + 0.5f) * h)) - 1,
        static_cast<int>(std::ceil(static_cast<float>(vp.x0) + (hi.x * 0.5f + 0.5f) * w)) + 1,
        static_cast<int>(std::ceil(static_cast<float>(vp.y0) + (hi.y * 0.5f + 0.5f) * h)) + 1};
    return r.clippedTo(vp);
}

bool planePatch(const PixelRect& cell, const PixelRect& vp, const Mat4& inverseViewProj,
                const Vec4& plane, BoundingSphere& out) {
    const Vec3 normal(plane);
    const float w = static_cast<float>(vp.x1 - vp.x0), h = static_cast<float>(vp.y1 - vp.y0);
    auto unproject = [&](float x, float y, float z) {
        const Vec4 p = inverseViewProj * Vec4(x, y, z, 1.f);
        return Vec3(p) / p.w;
    };
    Vec3 hits[4];
    for (int i = 0; i < 4; ++i) {
        const float px = static_cast<float>(i & 1 ? cell.x1 : cell.x0);
        const float py = static_cast<float>(i & 2 ? cell.y1 : cell.y0);
        const float x = (px - static_cast<float>(vp.x0)) / w * 2.f - 1.f;
        const float y = (py - static_cast<float>(vp.y0)) / h * 2.f - 1.f;
        // The corner's ray from the near plane to the far plane, and where it meets the plane.
        const Vec3 a = unproject(x, y, -1.f), b = unproject(x, y, 1.f);
        const float along = glm::dot(normal, b - a);
        if (std::abs(along) < 1e-6f) return false;
        const float t = -(glm::dot(normal, a) + plane.w) / along;
        if (!(t >= 0.f && t <= 1.f)) return false;
        hits[i] = a + t * (b - a);
    }
    // What the cell sees of the plane is the quadrilateral between the four hits.
    out.center = (hits[0] + hits[1] + hits[2] + hits[3]) * 0.25f;
    out.radius = 0.f;
    for (const Vec3& p : hits) out.radius = std::max(out.radius, glm::distance(p, out.center));
    return true;
}

bool sphereTouchesBox(const BoundingSphere& s, const Bounds& local, const Mat4& model) {
    // Distances in the box's own space, turned into metres by its smallest scale: never
    // more than the true distance, so that a sphere that may touch is never left out.
    const Vec3 c(glm::inverse(model) * Vec4(s.center, 1.f));
    const Vec3 scale = scaleOf(model);
    const float shortest = std::min({scale.x, scale.y, scale.z});
    const Vec3 nearest = glm::clamp(c, local.min, local.max);
    return glm::distance(c, nearest) * shortest <= s.radius;
}

std::vector<ScreenRegion> screenRegions(const PixelRect& vp, int cols, int rows,
                                        const std::function<int(const PixelRect&)>& bitsOf) {
    std::vector<ScreenRegion> done;
    if (vp.empty()) return done;
    cols = std::clamp(cols, 1, vp.x1 - vp.x0);
    rows = std::clamp(rows, 1, vp.y1 - vp.y0);
    auto edge = [](int from, int to, int i, int n) { return from + (to - from) * i / n; };
    std::vector<ScreenRegion> open;  // the last row's rectangles, still growing upward
    for (int r = 0; r < rows; ++r) {
        const int y0 = edge(vp.y0, vp.y1, r, rows), y1 = edge(vp.y0, vp.y1, r + 1, rows);
        std::vector<ScreenRegion> row;
        for (int c = 0; c < cols; ++c) {
            const PixelRect cell{edge(vp.x0, vp.x1, c, cols), y0, edge(vp.x0, vp.x1, c + 1, cols),
                                 y1};
            const int bits = bitsOf(cell);
            if (!row.empty() && row.back().bits == bits)
                row.back().rect.x1 = cell.x1;
            else
                row.push_back({cell, bits});
        }
        // A row cut like the one below it extends its rectangles; any other change closes them.
        const bool same = row.size() == open.size() &&
                          std::equal(row.begin(), row.end(), open.begin(),
                                     [](const ScreenRegion& a, const ScreenRegion& b) {
                                         return a.bits == b.bits && a.rect.x0 == b.rect.x0 &&
                                                a.rect.x1 == b.rect.x1;
                                     });
        if (same) {
            for (ScreenRegion& o : open) o.rect.y1 = y1;
            continue;
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(row);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

}  // namespace engine
