/*
 * Keeps one set of GL objects per mesh id and refills it when the mesh's version changes. get
 * looks up or uploads, and sweep drops the entries whose mesh has died; these and the destructor
 * call GL, so the context must be current. Entries hold weak pointers, so the cache does not keep
 * a mesh alive.
 */
#include "engine/render/gl/gl_mesh_cache.h"

#include <cstddef>

namespace engine {

GlMeshCache::~GlMeshCache() {
    for (auto& [id, e] : entries_) release(e.gl);
}

// mesh must not be null. The reference survives other meshes being added, since the map does not
// move its elements, but ends when sweep erases the entry.
const GlMesh& GlMeshCache::get(const std::shared_ptr<const Mesh>& mesh) {
    auto [it, fresh] = entries_.try_emplace(mesh->id());
    Entry& e = it->second;
    // The fresh test is needed on its own: a new entry starts at version 0, which a mesh could
    // also report.
    if (fresh || e.version != mesh->version()) {
        e.mesh = mesh;
        e.version = mesh->version();
        upload(*mesh, e.gl);
    }
    return e.gl;
}

void GlMeshCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            release(it->second.gl);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::upload(const Mesh& mesh, GlMesh& gl) {
    if (!gl.vao) {
        glGenVertexArrays(1, &gl.vao);
        glGenBuffers(1, &gl.vbo);
        glGenBuffers(1, &gl.ibo);
    }
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so it has to be made while gl.vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    gl.indexCount = static_cast<GLsizei>(mesh.indices.size());
    gl.bounds = mesh.bounds();
    gl.pieces = mesh.pieceBoxes();
    gl.separateThings = mesh.pieces.size() > 1;
    gl.fill = mesh.largestFaceCover();
}

void GlMeshCache::release(GlMesh& gl) {
    if (gl.vao) glDeleteVertexArrays(1, &gl.vao);
    if (gl.vbo) glDeleteBuffers(1, &gl.vbo);
    if (gl.ibo) glDeleteBuffers(1, &gl.ibo);
    // Clearing the handles keeps a second release from deleting names that GL may have handed out
    // again.
    gl = GlMesh{};
}

}  // namespace engine
