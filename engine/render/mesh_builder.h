#pragma once
// MeshBuilder: one mesh made of several parts, each placed by a matrix and tinted by a
// colour (a car body with its cabin and lamps, a row of bollards). One draw call for all.

#include <memory>

#include "engine/render/mesh.h"

namespace engine {

class MeshBuilder {
  public:
    /// Appends the part, its positions moved by transform and its vertex colours tinted.
    MeshBuilder& add(const Mesh& part, const Mat4& transform = Mat4(1.f),
                     const Vec4& tint = Vec4(1.f));
    /// Shorthand: the part placed at a position with Euler rotation degrees and a scale.
    MeshBuilder& add(const Mesh& part, const Vec3& position, const Vec3& eulerDegrees,
                     const Vec3& scale, const Vec4& tint = Vec4(1.f));
    /// Closes a piece: what was added since the last call is one thing apart from the rest,
    /// whose box the mesh keeps (see Mesh::pieces). A builder that never calls it makes a
    /// mesh of one piece.
    MeshBuilder& endPiece();
    bool empty() const { return mesh_.vertices.empty(); }
    /// The mesh so far (the builder may go on adding).
    std::shared_ptr<Mesh> build() const { return std::make_shared<Mesh>(copy()); }
    Mesh copy() const;

  private:
    Mesh mesh_;
    std::size_t pieceStart_ = 0;  // the first vertex of the open piece
};

}  // namespace engine
