#pragma once
// GlMeshCache: the GPU copy of each mesh drawn (and its bounds), made on first use and again
// when the mesh's version changes; copies of meshes that no longer exist are freed by sweep().

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

struct GlMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
    Bounds bounds;                // of the vertices uploaded
    std::vector<Bounds> pieces;   // tighter boxes that together hold them (Mesh::pieceBoxes)
    bool separateThings = false;  // several things merged into one draw (Mesh::pieces)
    /// How much of its box's largest face its triangles cover, 0 to 1: a slab of ground
    /// fills it, painted lines barely do.
    float fill = 0.f;
};

class GlMeshCache {
  public:
    ~GlMeshCache();
    const GlMesh& get(const std::shared_ptr<const Mesh>& mesh);
    /// Frees the copies of meshes that are gone.
    void sweep();

  private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::uint32_t version = 0;
        GlMesh gl;
    };
    static void upload(const Mesh& mesh, GlMesh& gl);
    static void release(GlMesh& gl);
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine
