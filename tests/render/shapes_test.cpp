#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/mesh_builder.h"
#include "engine/render/shapes.h"

using namespace engine;

namespace {

struct ShapeCase {
    std::string name;
    std::function<Mesh()> make;
    Vec3 size;
};

// Every triangle of a convex shape centred on the origin faces away from the centre, and
// its vertex normals agree with its face.
void expectOutwardAndSound(const Mesh& m, const std::string& name) {
    ASSERT_FALSE(m.indices.empty()) << name;
    ASSERT_EQ(m.indices.size() % 3, 0u) << name;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) ASSERT_LT(m.indices[i + k], m.vertices.size()) << name;
        const Vec3 a = m.vertices[m.indices[i]].position;
        const Vec3 b = m.vertices[m.indices[i + 1]].position;
        const Vec3 c = m.vertices[m.indices[i + 2]].position;
        const Vec3 face = glm::cross(b - a, c - a);
        if (glm::length(face) < 1e-7f) continue;  // the tip of a cone
        const Vec3 centroid = (a + b + c) / 3.f;
        EXPECT_GT(glm::dot(face, centroid), 0.f)
            << name << " triangle " << i / 3 << " faces inwards";
        EXPECT_GT(glm::dot(face, m.vertices[m.indices[i]].normal), 0.f)
            << name << " normal against face";
    }
    for (const Vertex& v : m.vertices) EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f) << name;
}

TEST(Shapes, ClosedShapesFaceOutwardsAndHaveTheirSize) {
    const ShapeCase cases[] = {
        {"box",
         [] {
             return shapes::box({2.f, 1.f, 4.f});
         },
         {2.f, 1.f, 4.f}},
        {"cylinder", [] { return shapes::cylinder(0.5f, 2.f, 16); }, {1.f, 2.f, 1.f}},
        {"cone", [] { return shapes::cone(1.f, 3.f, 12); }, {2.f, 3.f, 2.f}},
        {"sphere", [] { return shapes::sphere(1.5f, 8, 16); }, {3.f, 3.f, 3.f}},
    };
    for (const auto& c : cases) {
        const Mesh m = c.make();
        expectOutwardAndSound(m, c.name);
        const Bounds b = m.bounds();
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(b.size()[axis], c.size[axis], 0.02f) << c.name << " axis " << axis;
        EXPECT_NEAR(glm::length(b.center()), 0.f, 1e-3f) << c.name;
    }
}

TEST(Shapes, PlaneFacesUpInCells) {
    const Mesh one = shapes::plane(10.f, 4.f);
    EXPECT_EQ(one.triangleCount(), 2u);
    const Mesh grid = shapes::plane(10.f, 4.f, 2.f, 5);
    EXPECT_EQ(grid.triangleCount(), 50u);
    for (const Mesh* m : {&one, &grid}) {
        for (std::size_t i = 0; i < m->indices.size(); i += 3) {
            const Vec3 a = m->vertices[m->indices[i]].position;
            const Vec3 face = glm::cross(m->vertices[m->indices[i + 1]].position - a,
                                         m->vertices[m->indices[i + 2]].position - a);
            EXPECT_GT(face.y, 0.f);
        }
        EXPECT_EQ(m->bounds().size(), Vec3(10.f, 0.f, 4.f));
    }
    float maxU = 0.f;
    for (const Vertex& v : grid.vertices) maxU = std::max(maxU, v.uv.x);
    EXPECT_FLOAT_EQ(maxU, 2.f);
}

TEST(Shapes, DegenerateCountsAreRaisedToAUsableMinimum) {
    EXPECT_EQ(shapes::cylinder(1.f, 1.f, 0).vertices.size(),
              shapes::cylinder(1.f, 1.f, 3).vertices.size());
    EXPECT_GT(shapes::cone(1.f, 1.f, -4).triangleCount(), 0u);
}

TEST(MeshBuilder, PartsArePlacedTintedAndStayOutwardWhenMirrored) {
    MeshBuilder b;
    b.add(shapes::box(Vec3(1.f)), Vec3(0.f, 5.f, 0.f), Vec3(0.f), Vec3(1.f),
          Vec4(1.f, 0.f, 0.f, 1.f));
    b.add(shapes::box(Vec3(1.f)), glm::scale(Mat4(1.f), Vec3(-1.f, 1.f, 1.f)));  // a mirror
    const Mesh m = b.copy();
    EXPECT_EQ(m.vertices.size(), 48u);
    EXPECT_EQ(m.bounds().max.y, 5.5f);
    EXPECT_EQ(m.vertices[0].color, Vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(m.vertices[24].color, Vec4(1.f));
    // The mirrored box is still a box seen from outside.
    Mesh second;
    second.vertices.assign(m.vertices.begin() + 24, m.vertices.end());
    for (std::size_t i = 36; i < m.indices.size(); ++i) second.indices.push_back(m.indices[i] - 24);
    expectOutwardAndSound(second, "mirrored box");
}

TEST(Mesh, IdsAreUniqueAndChangesBumpTheVersion) {
    Mesh a, b;
    EXPECT_NE(a.id(), b.id());
    const auto v = a.version();
    a.markChanged();
    EXPECT_EQ(a.version(), v + 1);
}

}  // namespace
