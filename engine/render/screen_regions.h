#pragma once
// Where on the screen a large flat surface needs its costly shading. A car park's floor is
// lit by the headlights only in front of the car and shows a reflection only where something
// stands on it, yet it fills the screen: drawn as one piece, every one of its pixels pays for
// the lamps and the reflection. Cut into screen rectangles (the same mesh drawn with a
// scissor), each piece is shaded by the cheapest variant that gives its pixels the same
// colour.

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/view_frustum.h"

namespace engine {

/// Pixels [x0, x1) × [y0, y1) in GL window coordinates (rows counted from the bottom).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const {
        return empty() ? 0 : static_cast<long long>(x1 - x0) * static_cast<long long>(y1 - y0);
    }
    bool overlaps(const PixelRect& o) const {
        return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    /// The smallest rectangle holding both (an empty one adds nothing).
    PixelRect united(const PixelRect& o) const;
    PixelRect clippedTo(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

/// The pixels of viewport `vp` that a mesh's box placed by model may cover, seen through
/// viewProj (the part of the box behind the camera cut off); empty when it lies wholly
/// outside the view.
PixelRect projectedRect(const Bounds& local, const Mat4& model, const Mat4& viewProj,
                        const PixelRect& vp);
/// The same for a sphere (through the box around it).
PixelRect projectedRect(const BoundingSphere& s, const Mat4& viewProj, const PixelRect& vp);

/// The part of a plane (xyz: unit normal, w: offset; dot(normal, p) + w = 0 on it) seen
/// through `cell` of viewport `vp`, as a sphere around it. False when some corner of the cell
/// looks past the plane's horizon or beyond the far plane: that part has no useful bound.
bool planePatch(const PixelRect& cell, const PixelRect& vp, const Mat4& inverseViewProj,
                const Vec4& plane, BoundingSphere& out);

/// False only when the sphere lies wholly outside the box `local` placed by `model` (a
/// rotation, a translation and a scale along its axes).
bool sphereTouchesBox(const BoundingSphere& s, const Bounds& local, const Mat4& model);

struct ScreenRegion {
    PixelRect rect;
    int bits = 0;
};

/// Cuts viewport `vp` into a grid of cols × rows cells, gives each cell the bits bitsOf
/// returns for it, and merges cells with the same bits into rectangles: runs along a row,
/// then runs of rows cut the same way. Every pixel of vp lies in exactly one rectangle.
std::vector<ScreenRegion> screenRegions(const PixelRect& vp, int cols, int rows,
                                        const std::function<int(const PixelRect&)>& bitsOf);

}  // namespace engine
