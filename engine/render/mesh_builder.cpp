/*
 * Merges parts into one growing mesh: each add() appends transformed vertices and re-based
 * indices, and endPiece() boxes the vertices added since the previous piece closed. copy() hands
 * out the result so far without closing the open piece in the builder, so adding can go on
 * afterwards.
 */
#include "engine/render/mesh_builder.h"

namespace engine {

MeshBuilder& MeshBuilder::add(const Mesh& part, const Mat4& transform, const Vec4& tint) {
    // Taken before any vertex is appended: the part's index 0 must point at its own first vertex
    // in the merged array.
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    // The inverse transpose keeps normals at right angles to their surface when the scale differs
    // between axes; the matrix itself would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform turns the triangles inside out; keep them facing outwards.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.f;
    for (const Vertex& v : part.vertices) {
        Vertex out = v;
        out.position = Vec3(transform * Vec4(v.position, 1.f));
        const Vec3 n = normalMatrix * v.normal;
        // A normal of zero length cannot be normalized, so the part's own is kept.
        out.normal = glm::dot(n, n) > 0.f ? glm::normalize(n) : v.normal;
        out.color = v.color * tint;
        mesh_.vertices.push_back(out);
    }
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        mesh_.indices.push_back(base + part.indices[i]);
        mesh_.indices.push_back(base + part.indices[mirrored ? i + 2 : i + 1]);
        mesh_.indices.push_back(base + part.indices[mirrored ? i + 1 : i + 2]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::add(const Mesh& part, const Vec3& position, const Vec3& eulerDegrees,
                              const Vec3& scale, const Vec4& tint) {
    // Applied right to left: scale, then rotation, then translation, so the scale follows the
    // part's own axes.
    const Mat4 m = glm::translate(Mat4(1.f), position) *
                   glm::mat4_cast(quatFromEulerDegrees(eulerDegrees)) *
                   glm::scale(Mat4(1.f), scale);
    return add(part, m, tint);
}

MeshBuilder& MeshBuilder::endPiece() {
    // Nothing added since the last close: no empty box is stored.
    if (pieceStart_ == mesh_.vertices.size()) return *this;
    mesh_.pieces.push_back(boundsOf(mesh_.vertices, pieceStart_));
    pieceStart_ = mesh_.vertices.size();
    return *this;
}

Mesh MeshBuilder::copy() const {
    // A fresh Mesh, not a copy of mesh_, which would carry over its id and make separate builds
    // look alike to the backend's cache.
    Mesh m;
    m.vertices = mesh_.vertices;
    m.indices = mesh_.indices;
    m.pieces = mesh_.pieces;
    // What was added after the last piece closed is a piece of its own.
    if (!m.pieces.empty() && pieceStart_ < m.vertices.size())
        m.pieces.push_back(boundsOf(m.vertices, pieceStart_));
    return m;
}

}  // namespace engine
