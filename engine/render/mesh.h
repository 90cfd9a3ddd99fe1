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
};

class Mesh {
  public:
    Mesh();
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside

    /// Unique for the life of the process: the backend's cache key.
    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    /// Call after editing the vertices or indices of a mesh already drawn.
    void markChanged() { ++version_; }
    Bounds bounds() const;
    std::size_t triangleCount() const { return indices.size() / 3; }

  private:
    std::uint64_t id_;
    std::uint32_t version_ = 0;
};

}  // namespace engine
