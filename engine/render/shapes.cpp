/*
 * Builds each mesh on the CPU by appending vertices and triangle indices to a local Mesh that is
 * returned by value. Box faces come from the quad helper, and the flat ends of cylinders and cones
 * from the disc helper; both number their indices from the current vertex count, so they can
 * append to a mesh already begun. Winding is counter-clockwise seen from outside throughout, and
 * must stay in step with the normals.
 */
#include "engine/render/shapes.h"
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine::shapes {
namespace {

// Adds four vertices of its own, shared with no other quad, so box edges stay sharp: six faces
// give 24 vertices and 36 indices. With base 4 the triangles are 4, 5, 6 and 4, 6, 7.
void quad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
    // a b c d counter-clockwise seen from the side the normal points to.
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({a, n, {0.f, 0.f}});
    m.vertices.push_back({b, n, {1.f, 0.f}});
    m.vertices.push_back({c, n, {1.f, 1.f}});
    m.vertices.push_back({d, n, {0.f, 1.f}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void disc(Mesh& m, float radius, float y, int segments, bool up) {
    const Vec3 n(0.f, up ? 1.f : -1.f, 0.f);
    const auto centre = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({{0.f, y, 0.f}, n, {0.5f, 0.5f}});
    // The rim has segments + 1 vertices, the last at the first one's place, so the index a + 1
    // needs no wrap-around.
    for (int i = 0; i <= segments; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 p(std::cos(a) * radius, y, std::sin(a) * radius);
        m.vertices.push_back({p, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
    }
    for (int i = 0; i < segments; ++i) {
        const auto a = centre + 1 + static_cast<std::uint32_t>(i);
        // Angle grows from +X toward +Z: seen from above that is clockwise.
        if (up)
            m.indices.insert(m.indices.end(), {centre, a + 1, a});
        else
            m.indices.insert(m.indices.end(), {centre, a, a + 1});
    }
}

}  // namespace

// Each face starts at its lower left corner seen from outside, which keeps the texture upright on
// the four sides.
Mesh box(const Vec3& size) {
    Mesh m;
    const Vec3 h = size * 0.5f;
    quad(m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1});
    quad(m, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {0, 0, -1});
    quad(m, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0});
    quad(m, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-1, 0, 0});
    quad(m, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0});
    quad(m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0});
    return m;
}

Mesh cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Mesh m;
    const float y0 = -height * 0.5f;
    const float y1 = height * 0.5f;
    // The seam column is stored twice because its u must be 0 on one side and 1 on the other. Each
    // step adds a bottom then a top vertex, so column i starts at index 2i.
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float a = kTau * t;
        const Vec3 n(std::cos(a), 0.f, std::sin(a));
        m.vertices.push_back({{n.x * radius, y0, n.z * radius}, n, {t, 0.f}});
        m.vertices.push_back({{n.x * radius, y1, n.z * radius}, n, {t, 1.f}});
    }
    for (int i = 0; i < segments; ++i) {
        const auto b = static_cast<std::uint32_t>(i * 2);
        m.indices.insert(m.indices.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
    }
    // The caps bring their own rim vertices, since their normals point along Y while the side's
    // point outward.
    disc(m, radius, y1, segments, true);
    disc(m, radius, y0, segments, false);
    return m;
}

Mesh plane(float width, float length, float uvRepeat, int segments) {
    segments = std::clamp(segments, 1, 256);
    Mesh m;
    const Vec3 n(0.f, 1.f, 0.f);
    const auto cells = static_cast<float>(segments);
    for (int j = 0; j <= segments; ++j)
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / cells;
            const float v = static_cast<float>(j) / cells;
            // Rows run from +Z (v = 0) to -Z.
            m.vertices.push_back(
                {{(u - 0.5f) * width, 0.f, (0.5f - v) * length}, n, {u * uvRepeat, v * uvRepeat}});
        }
    // Vertices per row, one more than the cells. With 2 segments the stride is 3, and cell (1, 1)
    // starts at vertex 4 and uses 4, 5, 8 and 4, 8, 7.
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int j = 0; j < segments; ++j)
        for (int i = 0; i < segments; ++i) {
            const auto a = static_cast<std::uint32_t>(j) * stride + static_cast<std::uint32_t>(i);
            m.indices.insert(m.indices.end(),
                             {a, a + 1, a + stride + 1, a, a + stride + 1, a + stride});
        }
    return m;
}

Mesh cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Mesh m;
    const float y0 = -height * 0.5f;
    // The side's normal leans upward by radius over height: radius 0.5 and height 1 give 0.5 up
    // for each 1 outward, before normalizing.
    const float slope = radius / height;
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTau * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
        const float am = (a0 + a1) * 0.5f;
        auto normal = [&](float a) {
            return glm::normalize(Vec3(std::cos(a), slope, std::sin(a)));
        };
        const auto b = static_cast<std::uint32_t>(m.vertices.size());
        m.vertices.push_back(
            {{std::cos(a0) * radius, y0, std::sin(a0) * radius}, normal(a0), {0.f, 0.f}});
        m.vertices.push_back(
            {{std::cos(a1) * radius, y0, std::sin(a1) * radius}, normal(a1), {1.f, 0.f}});
        // The tip is repeated for every segment, as one shared vertex could not hold each side's
        // own normal; this one takes the direction halfway between its two edges.
        m.vertices.push_back({{0.f, -y0, 0.f}, normal(am), {0.5f, 1.f}});
        m.indices.insert(m.indices.end(), {b, b + 2, b + 1});
    }
    disc(m, radius, y0, segments, false);
    return m;
}

Mesh sphere(float radius, int rings, int segments) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    Mesh m;
    // Rings run from the bottom pole (phi 0, y = -radius) to the top, so v grows upward. Each pole
    // is a whole row of vertices at practically one point, differing in u.
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float phi = v * 3.14159265f;
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float th = u * kTau;
            const Vec3 n(std::sin(phi) * std::cos(th), -std::cos(phi),
                         std::sin(phi) * std::sin(th));
            m.vertices.push_back({n * radius, n, {u, v}});
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    // Every cell gets two triangles, also at the poles, where one of the two collapses to
    // practically no area.
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const auto a = static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(s);
            m.indices.insert(m.indices.end(),
                             {a, a + stride, a + stride + 1, a, a + stride + 1, a + 1});
        }
    return m;
}

}  // namespace engine::shapes
