/*
 * Turns shared triangle data into a Bullet collision shape. makeShape has the mesh checked, then
 * builds either a convex hull or a triangle tree, with the entity's scale already multiplied into
 * the points. setMesh only swaps the data and calls refresh.
 */
#include "engine/physics/mesh_collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

// A triangle-mesh shape that owns the triangles it reads (they outlive the shape's base).
struct OwnedTriangles {
    std::unique_ptr<btTriangleMesh> triangles;
};
// Bases are built left to right, so the triangles are in place when Bullet's constructor builds
// its tree from them.
class OwningTriangleMeshShape : private OwnedTriangles, public btBvhTriangleMeshShape {
  public:
    explicit OwningTriangleMeshShape(std::unique_ptr<btTriangleMesh> t)
        : OwnedTriangles{std::move(t)}, btBvhTriangleMeshShape(triangles.get(), true) {}
};

}  // namespace

MeshCollider::MeshCollider(const MeshColliderDef& def)
    : Collider({def.center, def.isTrigger, def.material}), mesh_(def.mesh), convex_(def.convex) {}

void MeshCollider::setMesh(std::shared_ptr<const MeshData> mesh) {
    mesh_ = std::move(mesh);
    refresh();
}

bool MeshCollider::meshIsValid() const {
    // Whole triangles matter because makeShape reads three indices at a time: with 7 indices its
    // last round would read entries 6, 7 and 8.
    if (!mesh_ || mesh_->vertices.size() < 3 || mesh_->indices.empty() ||
        mesh_->indices.size() % 3 != 0)
        return false;
    for (std::uint32_t i : mesh_->indices)
        if (i >= mesh_->vertices.size()) return false;
    return true;
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(const Vec3& scale, bool forBody) {
    if (!meshIsValid()) {
        Log::error(cat("MeshCollider on ", entity().path(),
                       ": the mesh needs 3 or more vertices and whole triangles of valid indices"));
        return nullptr;
    }
    if (convex_ || forBody) {
        if (!convex_)
            Log::warning(cat("MeshCollider on ", entity().path(),
                             " is part of a moving body: it collides as its convex hull"));
        auto hull = std::make_unique<btConvexHullShape>();
        // The false puts off the bounds update, so recalcLocalAabb does it once, after the last
        // point and with the final margin.
        for (const Vec3& v : mesh_->vertices) hull->addPoint(toBt(v * scale), false);
        hull->setMargin(0.005f);  // Bullet grows hulls by their margin; keep it thin
        hull->recalcLocalAabb();
        return hull;
    }
    // The true selects 32-bit indices, as in MeshData.
    auto triangles = std::make_unique<btTriangleMesh>(true, false);
    const auto& v = mesh_->vertices;
    const auto& idx = mesh_->indices;
    // The last argument merges equal corners, at the price of a search through the earlier
    // vertices for each corner.
    for (std::size_t i = 0; i < idx.size(); i += 3)
        triangles->addTriangle(toBt(v[idx[i]] * scale), toBt(v[idx[i + 1]] * scale),
                               toBt(v[idx[i + 2]] * scale), true);
    return std::make_unique<OwningTriangleMeshShape>(std::move(triangles));
}

}  // namespace engine
