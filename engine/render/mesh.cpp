/*
 * Measures meshes: the box around their vertices, finer boxes for culling-sized pieces, and the
 * share of the largest face that their triangles cover. Results are worked out from the vertex,
 * index and piece arrays on every call and nothing is kept, so edits show at once but repeated
 * calls repeat the work. bounds() rests on boundsOf, and pieceBoxes() sends either the closed
 * pieces or the whole box through appendSections.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {
// Atomic, so meshes made on several threads still get different ids; counting starts at 1, so 0 is
// not handed out at first.
std::atomic<std::uint64_t> gNextMeshId{1};
}  // namespace

Mesh::Mesh() : id_(gNextMeshId.fetch_add(1)) {}

Bounds boundsOf(const std::vector<Vertex>& vertices, std::size_t first) {
    if (first >= vertices.size()) return {};
    Bounds b{vertices[first].position, vertices[first].position};
    for (std::size_t i = first; i < vertices.size(); ++i) {
        b.min = glm::min(b.min, vertices[i].position);
        b.max = glm::max(b.max, vertices[i].position);
    }
    return b;
}

Bounds Mesh::bounds() const {
    return boundsOf(vertices);
}

std::vector<Bounds> Mesh::pieceBoxes() const {
    std::vector<Bounds> out;
    if (pieces.empty()) {
        if (!vertices.empty()) appendSections(bounds(), out);
        return out;
    }
    for (const Bounds& b : pieces) appendSections(b, out);
    return out;
}

float Mesh::largestFaceCover() const {
    const Vec3 size = bounds().size();
    const float face = std::max({size.x * size.y, size.y * size.z, size.x * size.z});
    // A mesh without vertices, or one stretched along a single axis, has no face to divide by.
    if (face <= 0.f) return 0.f;
    double area = 0.0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& a = vertices[indices[i]].position;
        const Vec3& b = vertices[indices[i + 1]].position;
        const Vec3& c = vertices[indices[i + 2]].position;
        area += 0.5 * glm::length(glm::cross(b - a, c - a));
    }
    // A slab's two faces and its sides add up to more than the face: all of it is covered.
    return std::min(1.f, static_cast<float>(area / face));
}

void appendSections(const Bounds& box, std::vector<Bounds>& out) {
    // A section is at most twice as long as the box is wide, and no shorter than 2 m; at most
    // 16 of them.
    constexpr float kShortest = 2.f;
    constexpr int kMostSections = 16;
    const Vec3 size = box.size();
    int axis = 0;
    for (int i = 1; i < 3; ++i)
        if (size[i] > size[axis]) axis = i;
    float width = 0.f;
    for (int i = 0; i < 3; ++i)
        if (i != axis) width = std::max(width, size[i]);
    const float section = std::max(2.f * width, kShortest);
    // A box 20 long and 1 wide has sections of 2, so n is 10; one 100 long and 0.2 wide would need
    // 50 and gets 16. A box of no size gives 0, raised to 1.
    const int n = std::clamp(static_cast<int>(std::ceil(size[axis] / section)), 1, kMostSections);
    for (int i = 0; i < n; ++i) {
        Bounds s = box;
        s.min[axis] = box.min[axis] + size[axis] * static_cast<float>(i) / static_cast<float>(n);
        // The last section takes the box's own end, so rounding cannot leave a sliver uncovered.
        s.max[axis] = i + 1 == n ? box.max[axis]
                                 : box.min[axis] + size[axis] * static_cast<float>(i + 1) /
                                                       static_cast<float>(n);
        out.push_back(s);
    }
}

}  // namespace engine
