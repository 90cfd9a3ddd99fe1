/*
 * Builds a mesh of flat-shaded facets, with each shape passing through polygon. That method works
 * out the facet's normal, turns it to the side the caller names as outward and appends vertices
 * and triangles to the shared mesh. Callers therefore need not care about winding, only about
 * listing the corners in order around the edge.
 */
#include "content/cars/facet_mesh.h"

#include <cmath>

namespace content {

using engine::Vec3;
using engine::Vec4;

void FacetMesh::polygon(const std::vector<Vec3>& points, const Vec3& outward, const Vec4& color) {
    if (points.size() < 3) return;
    // Newell's normal: robust for slightly bent or partly degenerate quads.
    Vec3 n(0.f);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3& a = points[i];
        const Vec3& b = points[(i + 1) % points.size()];
        n += Vec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    // This length is twice the facet's area, so the test below drops slivers before the division.
    const float len = std::sqrt(glm::dot(n, n));
    if (len < 1e-7f) return;  // no area
    n /= len;
    const bool flip = glm::dot(n, outward) < 0.f;
    if (flip) n = -n;
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    // Vertices are not shared between facets, which keeps the edges hard. The texture coordinates
    // are the position's z and y.
    for (const Vec3& p : points) mesh_.vertices.push_back({p, n, {p.z, p.y}, color});
    const auto count = static_cast<std::uint32_t>(points.size());
    // Fans out from the first point, so the outline should be convex; four points give triangles
    // 0-1-2 and 0-2-3. When the normal was flipped, the last two indices swap so that the winding
    // agrees with it.
    for (std::uint32_t i = 1; i + 1 < count; ++i) {
        if (flip)
            mesh_.indices.insert(mesh_.indices.end(), {base, base + i + 1, base + i});
        else
            mesh_.indices.insert(mesh_.indices.end(), {base, base + i, base + i + 1});
    }
}

void FacetMesh::mirrored(const std::vector<Vec3>& points, const Vec3& outward, const Vec4& color) {
    polygon(points, outward, color);
    std::vector<Vec3> other = points;
    // Mirroring reverses the winding; negating the outward x lets polygon turn it back.
    for (Vec3& p : other) p.x = -p.x;
    polygon(other, {-outward.x, outward.y, outward.z}, color);
}

void FacetMesh::box(const Vec3& c, const Vec3& size, const Vec4& color) {
    const Vec3 h = size * 0.5f;
    const Vec3 lo = c - h, hi = c + h;
    quad({lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {0, 0, 1},
         color);
    // Lists its corners in the same order as the front face, so the computed normal points to +Z
    // and the outward hint flips it.
    quad({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}, {0, 0, -1},
         color);
    quad({hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {1, 0, 0},
         color);
    quad({lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}, {-1, 0, 0},
         color);
    quad({lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {0, 1, 0},
         color);
    quad({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}, {0, -1, 0},
         color);
}

void FacetMesh::discX(float x, float y, float z, float radius, int segments, float side,
                      const Vec4& color) {
    // Fewer than three segments add nothing, because polygon refuses the outline.
    std::vector<Vec3> pts;
    for (int i = 0; i < segments; ++i) {
        const float a = engine::kTau * static_cast<float>(i) / static_cast<float>(segments);
        pts.push_back({x, y + std::sin(a) * radius, z + std::cos(a) * radius});
    }
    polygon(pts, {side, 0.f, 0.f}, color);
}

void FacetMesh::ringX(float x, float y, float z, float inner, float outer, int segments, float side,
                      const Vec4& color) {
    for (int i = 0; i < segments; ++i) {
        const float a0 = engine::kTau * static_cast<float>(i) / static_cast<float>(segments);
        // The last segment ends at a full turn, which closes the ring on its start. An inner
        // radius of 0 still works, as the quad shrinks to a triangle.
        const float a1 = engine::kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
        auto at = [&](float a, float r) {
            return Vec3(x, y + std::sin(a) * r, z + std::cos(a) * r);
        };
        quad(at(a0, inner), at(a0, outer), at(a1, outer), at(a1, inner), {side, 0.f, 0.f}, color);
    }
}

}  // namespace content
