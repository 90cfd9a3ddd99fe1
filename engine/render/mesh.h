#pragma once
// Mesh: triangles in memory (positions, normals, texture coordinates and a colour per
// vertex). Renderers share meshes; the GL backend uploads each one once, again only when
// markChanged() bumped its version.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Vertex {
    Vec3 position{0.f};
    Vec3 normal{0.f, 1.f, 0.f};
    Vec2 uv{0.f};
    Vec4 color{1.f};  // multiplies the material colour (parts of compound meshes)
};

struct Bounds {
    Vec3 min{0.f};
    Vec3 max{0.f};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    /// Corner i of 8: bit 0 takes max.x, bit 1 max.y, bit 2 max.z.
    Vec3 corner(int i) const {
        return {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    }
};

/// The box of the vertices from first on (none: an empty box at the origin).
Bounds boundsOf(const std::vector<Vertex>& vertices, std::size_t first = 0);

/// Appends to out the box cut into sections along its longest side, so that no section is
/// much longer than the box is wide (the box itself when it is not long and thin).
void appendSections(const Bounds& box, std::vector<Bounds>& out);

class Mesh {
  public:
    Mesh();
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside
    /// Where the mesh is several things apart merged into one draw (the trees and lamps of a
    /// level), the box of each; empty: the mesh is one thing.
    std::vector<Bounds> pieces;

    /// Unique for the life of the process: the backend's cache key.
    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    /// Call after editing the vertices or indices of a mesh already drawn.
    void markChanged() { ++version_; }
    Bounds bounds() const;
    /// Boxes that together hold the mesh, tighter than its bounds: one per piece, and a long
    /// thin piece (a kerb along a car park) cut into sections along its length.
    std::vector<Bounds> pieceBoxes() const;
    /// How much of its bounds' largest face its triangles cover, 0 to 1: a slab or a plane
    /// of ground covers all of it, painted lines spread over a car park very little.
    float largestFaceCover() const;
    std::size_t triangleCount() const { return indices.size() / 3; }

  private:
    std::uint64_t id_;
    std::uint32_t version_ = 0;
};

}  // namespace engine
