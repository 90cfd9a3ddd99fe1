#pragma once
// FacetMesh: a flat-shaded mesh made of convex polygons, each with one normal and one
// colour; the low-poly look of the cars. A polygon is turned to face along the outward
// hint, so callers never count windings.

#include <vector>

#include "engine/render/mesh.h"

namespace content {

class FacetMesh {
  public:
    /// Adds the convex polygon (3 or more points, in order around it), facing outward.
    void polygon(const std::vector<engine::Vec3>& points, const engine::Vec3& outward,
                 const engine::Vec4& color = engine::Vec4(1.f));
    void quad(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c,
              const engine::Vec3& d, const engine::Vec3& outward,
              const engine::Vec4& color = engine::Vec4(1.f)) {
        polygon({a, b, c, d}, outward, color);
    }
    /// The same polygon on both sides of the car: as given, and mirrored across x = 0.
    void mirrored(const std::vector<engine::Vec3>& points, const engine::Vec3& outward,
                  const engine::Vec4& color = engine::Vec4(1.f));
    /// A box (axis-aligned in the car's frame).
    void box(const engine::Vec3& centre, const engine::Vec3& size,
             const engine::Vec4& color = engine::Vec4(1.f));
    /// A disc facing +X or -X (side = +1 or -1) at x, centre (y, z): wheel faces, roundels.
    void discX(float x, float y, float z, float radius, int segments, float side,
               const engine::Vec4& color = engine::Vec4(1.f));
    /// A flat ring facing +X or -X.
    void ringX(float x, float y, float z, float inner, float outer, int segments, float side,
               const engine::Vec4& color = engine::Vec4(1.f));

    bool empty() const { return mesh_.vertices.empty(); }
    const engine::Mesh& mesh() const { return mesh_; }
    engine::Mesh take() { return std::move(mesh_); }

  private:
    engine::Mesh mesh_;
};

}  // namespace content
