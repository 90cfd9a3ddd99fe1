/*
 * Builds meshes from the shape generators, from MeshBuilder and by hand, and checks their geometry
 * by measuring the triangles rather than by comparing stored data. The shared helper
 * expectOutwardAndSound proves winding and normals, and it serves both the plain shapes and a
 * mirrored part cut back out of a builder's result. The later tests cover the numbers derived from
 * a mesh: piece boxes, sections of long boxes, face cover, ids and versions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/mesh_builder.h"
#include "engine/render/shapes.h"

using namespace engine;

namespace {

// One closed shape with its expected bounding size. The mesh is made through a function, so it is
// built inside the loop that checks it.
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
        // The indices are checked before they are used as subscripts below. A failing ASSERT
        // leaves only this helper; the calling test goes on with its next step.
        for (int k = 0; k < 3; ++k) ASSERT_LT(m.indices[i + k], m.vertices.size()) << name;
        const Vec3 a = m.vertices[m.indices[i]].position;
        const Vec3 b = m.vertices[m.indices[i + 1]].position;
        const Vec3 c = m.vertices[m.indices[i + 2]].position;
        const Vec3 face = glm::cross(b - a, c - a);
        // Two equal corners give a cross product of zero length, so both dot products below would
        // be 0 and fail the strict comparison.
        if (glm::length(face) < 1e-7f) continue;  // the tip of a cone
        const Vec3 centroid = (a + b + c) / 3.f;
        // The centroid serves as the outward direction, which holds only for a convex shape around
        // the origin. On a box 1 high the top face has its centroid at y 0.5, so its cross product
        // must point up.
        EXPECT_GT(glm::dot(face, centroid), 0.f)
            << name << " triangle " << i / 3 << " faces inwards";
        // A positive dot product is enough: smooth normals on round shapes lean away from the flat
        // face and need not be parallel to it.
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
        // The segment counts are multiples of four, so a ring with a corner on one axis has
        // corners on both, and its box reaches the full diameter.
        const Bounds b = m.bounds();
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(b.size()[axis], c.size[axis], 0.02f) << c.name << " axis " << axis;
        EXPECT_NEAR(glm::length(b.center()), 0.f, 1e-3f) << c.name;
    }
}

TEST(Shapes, PlaneFacesUpInCells) {
    const Mesh one = shapes::plane(10.f, 4.f);
    EXPECT_EQ(one.triangleCount(), 2u);
    // Five cells each way make 25 cells of two triangles, hence 50. The 2 is the texture
    // coordinate reached at the far edge, checked at the end.
    const Mesh grid = shapes::plane(10.f, 4.f, 2.f, 5);
    EXPECT_EQ(grid.triangleCount(), 50u);
    for (const Mesh* m : {&one, &grid}) {
        for (std::size_t i = 0; i < m->indices.size(); i += 3) {
            const Vec3 a = m->vertices[m->indices[i]].position;
            const Vec3 face = glm::cross(m->vertices[m->indices[i + 1]].position - a,
                                         m->vertices[m->indices[i + 2]].position - a);
            // A positive y means the corners run counter-clockwise seen from above.
            EXPECT_GT(face.y, 0.f);
        }
        EXPECT_EQ(m->bounds().size(), Vec3(10.f, 0.f, 4.f));
    }
    float maxU = 0.f;
    for (const Vertex& v : grid.vertices) maxU = std::max(maxU, v.uv.x);
    EXPECT_FLOAT_EQ(maxU, 2.f);
}

TEST(Shapes, DegenerateCountsAreRaisedToAUsableMinimum) {
    // Zero segments must give the same mesh size as three, the fewest that enclose a volume; a
    // negative count must not end in an empty mesh either.
    EXPECT_EQ(shapes::cylinder(1.f, 1.f, 0).vertices.size(),
              shapes::cylinder(1.f, 1.f, 3).vertices.size());
    EXPECT_GT(shapes::cone(1.f, 1.f, -4).triangleCount(), 0u);
}

TEST(MeshBuilder, PartsArePlacedTintedAndStayOutwardWhenMirrored) {
    MeshBuilder b;
    b.add(shapes::box(Vec3(1.f)), Vec3(0.f, 5.f, 0.f), Vec3(0.f), Vec3(1.f),
          Vec4(1.f, 0.f, 0.f, 1.f));
    // A negative scale on one axis reverses the winding, so the builder has to swap the triangles'
    // order back or the box would show its inside.
    b.add(shapes::box(Vec3(1.f)), glm::scale(Mat4(1.f), Vec3(-1.f, 1.f, 1.f)));  // a mirror
    const Mesh m = b.copy();
    // A box has 24 vertices, four for each of six faces, so that edges stay hard. The second box
    // therefore starts at vertex 24, where the default white tint is expected.
    EXPECT_EQ(m.vertices.size(), 48u);
    EXPECT_EQ(m.bounds().max.y, 5.5f);
    EXPECT_EQ(m.vertices[0].color, Vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(m.vertices[24].color, Vec4(1.f));
    // The mirrored box is still a box seen from outside.
    Mesh second;
    second.vertices.assign(m.vertices.begin() + 24, m.vertices.end());
    // The first box uses 36 indices (12 triangles), and what follows is shifted down by 24 to
    // match the copied vertices. The mirrored box can go through the helper because it sits at the
    // origin; the first one, at y 5, could not.
    for (std::size_t i = 36; i < m.indices.size(); ++i) second.indices.push_back(m.indices[i] - 24);
    expectOutwardAndSound(second, "mirrored box");
}

TEST(MeshBuilder, ClosedPiecesKeepTheirBoxesAndWhatFollowsTheLastIsOneMore) {
    MeshBuilder b;
    b.add(shapes::box(Vec3(1.f)), Vec3(-10.f, 0.f, 0.f), Vec3(0.f), Vec3(1.f));
    b.add(shapes::box(Vec3(1.f)), Vec3(-10.f, 2.f, 0.f), Vec3(0.f), Vec3(1.f));
    b.endPiece().endPiece();  // a piece with nothing in it is not one
    // This part is never closed with endPiece, yet copy() must still report it as the second
    // piece.
    b.add(shapes::box(Vec3(2.f)), Vec3(10.f, 0.f, 0.f), Vec3(0.f), Vec3(1.f));
    const Mesh m = b.copy();
    ASSERT_EQ(m.pieces.size(), 2u);
    EXPECT_EQ(m.pieces[0].min, Vec3(-10.5f, -0.5f, -0.5f));
    // The boxes at y 0 and y 2 share one piece, so it runs from -0.5 to 2.5.
    EXPECT_EQ(m.pieces[0].max, Vec3(-9.5f, 2.5f, 0.5f));
    EXPECT_EQ(m.pieces[1].min, Vec3(9.f, -1.f, -1.f));
    EXPECT_EQ(m.pieces[1].max, Vec3(11.f, 1.f, 1.f));
    // A builder that never closes a piece makes a mesh of one piece.
    MeshBuilder whole;
    whole.add(shapes::box(Vec3(1.f)));
    EXPECT_TRUE(whole.copy().pieces.empty());
    // The stored list stays empty for a single piece; pieceBoxes() answers with the bounds of the
    // whole mesh instead, so callers need no special case.
    ASSERT_EQ(whole.copy().pieceBoxes().size(), 1u);
    EXPECT_EQ(whole.copy().pieceBoxes()[0].max, Vec3(0.5f));
}

TEST(Mesh, LongThinBoxesAreCutIntoSectionsThatFillThemExactly) {
    struct Case {
        Vec3 size;
        std::size_t sections;
    } cases[] = {
        {{1.f, 1.f, 1.f}, 1},      // not long
        {{0.3f, 0.2f, 3.9f}, 2},   // sections of at least 2 m
        {{8.f, 0.5f, 1.f}, 4},     // twice its width of 1 m, but at least 2 m
        {{0.3f, 0.2f, 56.f}, 16},  // a kerb along a car park: at most 16
        {{0.f, 0.f, 0.f}, 1},
    };
    for (const Case& c : cases) {
        const Bounds box{Vec3(-1.f), Vec3(-1.f) + c.size};
        std::vector<Bounds> out{Bounds{}};  // appended to, not replaced
        appendSections(box, out);
        // The list began with one entry, so the sections start at index 1. For the kerb, 56 m in
        // steps of 2 m would be 28 sections, which the cap cuts to 16.
        ASSERT_EQ(out.size(), c.sections + 1) << c.size.x << " " << c.size.y << " " << c.size.z;
        Bounds joined = out[1];
        float volume = 0.f;
        for (std::size_t i = 1; i < out.size(); ++i) {
            joined.min = glm::min(joined.min, out[i].min);
            joined.max = glm::max(joined.max, out[i].max);
            const Vec3 s = out[i].size();
            volume += s.x * s.y * s.z;
        }
        // The outer ends must equal the box exactly, with no rounding error left by the division
        // into sections.
        EXPECT_EQ(joined.min, box.min);
        EXPECT_EQ(joined.max, box.max);
        // The joined bounds alone would miss a gap or an overlap between sections; either one
        // would change the summed volume.
        EXPECT_NEAR(volume, c.size.x * c.size.y * c.size.z, 1e-4f);
    }
}

TEST(Mesh, ASolidSurfaceCoversItsLargestFaceAndPaintedLinesDoNot) {
    EXPECT_FLOAT_EQ(shapes::plane(44.f, 56.f, 1.f, 4).largestFaceCover(), 1.f);
    EXPECT_FLOAT_EQ(shapes::box(Vec3(44.f, 0.2f, 56.f)).largestFaceCover(), 1.f);
    // Five lines 0.1 m wide and 5 m long spread over 20 m.
    MeshBuilder lines;
    for (int i = 0; i < 5; ++i)
        lines.add(shapes::plane(0.1f, 5.f), Vec3(5.f * static_cast<float>(i), 0.f, 0.f), Vec3(0.f),
                  Vec3(1.f));
    // The lines have 5 x 0.1 x 5 = 2.5 square metres of surface. Their box runs from x -0.05 to
    // 20.05, so it is 20.1 by 5 and the cover is about 0.025.
    EXPECT_NEAR(lines.copy().largestFaceCover(), 2.5f / (20.1f * 5.f), 1e-4f);
    EXPECT_EQ(Mesh().largestFaceCover(), 0.f);
}

TEST(Mesh, IdsAreUniqueAndChangesBumpTheVersion) {
    Mesh a, b;
    EXPECT_NE(a.id(), b.id());
    // The version is read first because the test relies on the step of one, not on a starting
    // value.
    const auto v = a.version();
    a.markChanged();
    EXPECT_EQ(a.version(), v + 1);
}

}  // namespace
