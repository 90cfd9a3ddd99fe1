#include "engine/render/mesh.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> gNextMeshId{1};
}  // namespace

Mesh::Mesh() : id_(gNextMeshId.fetch_add(1)) {}

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    Bounds b{vertices[0].position, vertices[0].position};
    for (const Vertex& v : vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

}  // namespace engine
