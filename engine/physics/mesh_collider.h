#pragma once
// MeshCollider: a triangle mesh. Static meshes collide exactly (ground, ramps, kerbs). A mesh
// marked convex, or any mesh that is part of a moving body, collides as its convex hull.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Triangles: three indices into the vertices per triangle, in the entity's space.
struct MeshData {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
};

struct MeshColliderDef {
    std::shared_ptr<const MeshData> mesh;
    bool convex = false;
    Vec3 center{0.f};
    bool isTrigger = false;
    PhysicsMaterial material{};
};

class MeshCollider : public Collider {
  public:
    explicit MeshCollider(const MeshColliderDef& def = {});

    const std::shared_ptr<const MeshData>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<const MeshData> mesh);
    bool convex() const { return convex_; }

  protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool forBody) override;

  private:
    bool meshIsValid() const;

    std::shared_ptr<const MeshData> mesh_;
    bool convex_;
};

}  // namespace engine
