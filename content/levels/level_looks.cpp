/*
 * Builds what a level looks like: meshes put together from tinted boxes, cylinders, cones and
 * spheres, and the shared materials for them. Two spaces are in use. obstacleMesh and addBayPaint
 * work around the object's own origin, with its base at height 0, and leave its pose out, so the
 * caller has to place the result. addMarking and addDecoration write at level coordinates into the
 * caller's builder, so many of them can go into one mesh.
 */
#include "content/levels/level_looks.h"

#include <cmath>

#include "content/levels/level_geometry.h"
#include "content/levels/level_kinds.h"
#include "engine/render/shapes.h"

namespace content {
namespace {

using engine::MeshBuilder;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
namespace shapes = engine::shapes;

constexpr Vec4 kWhitePaint{0.93f, 0.93f, 0.9f, 1.f};
constexpr Vec4 kYellowPaint{0.98f, 0.78f, 0.1f, 1.f};
constexpr Vec4 kDark{0.12f, 0.12f, 0.13f, 1.f};
constexpr Vec4 kGrass{0.3f, 0.52f, 0.24f, 1.f};
constexpr Vec4 kGlass{0.2f, 0.26f, 0.34f, 1.f};
constexpr float kPaintHeight = 0.006f;
constexpr float kLine = 0.12f;

Vec4 colourOf(const Obstacle& o) {
    return o.color.a > 0.f ? o.color : obstacleKindInfo(o.kind).color;
}

std::shared_ptr<engine::Material> lit(Vec4 colour, float specular) {
    auto m = std::make_shared<engine::Material>("Standard", colour);
    m->setFloat("_Specular", specular);
    return m;
}

// One unit box, scaled to each size: a level scene paints thousands of boxes and strips, and
// making a fresh box mesh for each of them was a third of its load.
void box(MeshBuilder& b, Vec3 size, Vec3 at, Vec4 tint, float yaw = 0.f) {
    static const engine::Mesh unit = shapes::box(Vec3(1.f));
    b.add(unit, at, {0.f, yaw, 0.f}, size, tint);
}

// A flat strip of paint on the plan: centre, width, length, heading.
void strip(MeshBuilder& b, Vec2 centre, float y, float width, float length, float heading,
           Vec4 tint) {
    // At y 0 a strip fills the heights from 0.001 to 0.011, so neither face lies in the plane of
    // the surface it is painted on.
    box(b, {width, 0.01f, length}, {centre.x, y + kPaintHeight, centre.y}, tint, heading);
}

// A plan point of an object's own space (x across, z along) turned by heading.
Vec2 turned(Vec2 local, float heading) {
    // These are the axes Footprint uses, so paint and footprints line up. At heading 90 the local
    // point (0, 1) lands on (1, 0).
    const Vec2 along = headingVector(heading);
    const Vec2 across{along.y, -along.x};
    return across * local.x + along * local.y;
}

void outline(MeshBuilder& b, Vec2 centre, float y, Vec2 size, float heading, Vec4 tint) {
    for (const float side : {-0.5f, 0.5f}) {
        // Strips are centred on the edges, so half of kLine lies outside: a 2.6 by 5 bay measures
        // 2.72 by 5.12 with its paint.
        strip(b, centre + turned({size.x * side, 0.f}, heading), y, kLine, size.y, heading, tint);
        strip(b, centre + turned({0.f, size.y * side}, heading), y, size.x, kLine, heading, tint);
    }
}

// The parapet and the window bands are slightly wider than the body, so they stand out from its
// walls instead of sharing their planes. Bands start at 1.2 and repeat every 3 m while y + 1 is
// below the height: a building 8 m high gets two, at 1.2 and 4.2, as 7.2 is too high.
void buildingLook(MeshBuilder& b, Vec3 s, Vec4 c) {
    box(b, s, {0.f, s.y * 0.5f, 0.f}, c);
    box(b, {s.x + 0.1f, 0.3f, s.z + 0.1f}, {0.f, s.y - 0.15f, 0.f}, c * 0.8f);  // parapet
    // Window bands wrapping round each storey.
    for (float y = 1.2f; y + 1.f < s.y; y += 3.f)
        box(b, {s.x + 0.04f, 1.1f, s.z + 0.04f}, {0.f, y + 0.55f, 0.f}, kGlass);
}

}  // namespace

std::shared_ptr<engine::Material> levelMaterial() {
    // Made on the first call and shared from then on, so a change through one pointer shows for
    // every holder. It is white because the parts bring their own tints.
    static const auto m = lit(Vec4(1.f), 0.12f);
    return m;
}

std::shared_ptr<engine::Material> groundMaterial(const std::string& ground) {
    static const auto asphalt = lit({0.29f, 0.3f, 0.32f, 1.f}, 0.04f);
    static const auto concrete = lit({0.55f, 0.55f, 0.54f, 1.f}, 0.04f);
    // Any name other than "concrete" gives asphalt.
    return ground == "concrete" ? concrete : asphalt;
}

std::shared_ptr<engine::Material> grassMaterial() {
    static const auto m = lit(kGrass, 0.02f);
    return m;
}

// Null for cars, ramps and floors, so callers must test the result before using it.
std::shared_ptr<engine::Mesh> obstacleMesh(const Obstacle& o) {
    MeshBuilder b;
    const Vec3 s = o.size;
    const Vec4 c = colourOf(o);
    switch (o.kind) {
        case ObstacleKind::Car:
            return nullptr;
        case ObstacleKind::Bollard:
            // The post is round, so only the width counts and s.z is not used. The dark band takes
            // 0.42 of the width against the post's 0.4, which keeps it from vanishing inside.
            b.add(shapes::cylinder(s.x * 0.4f, s.y, 14), {0.f, s.y * 0.5f, 0.f}, Vec3(0.f),
                  Vec3(1.f), kYellowPaint);
            b.add(shapes::cylinder(s.x * 0.42f, s.y * 0.12f, 14), {0.f, s.y * 0.78f, 0.f},
                  Vec3(0.f), Vec3(1.f), kDark);
            break;
        case ObstacleKind::Cone: {
            const Vec4 orange{1.f, 0.42f, 0.08f, 1.f};
            box(b, {s.x, 0.04f, s.z}, {0.f, 0.02f, 0.f}, orange);
            b.add(shapes::cone(s.x * 0.38f, s.y, 16), {0.f, s.y * 0.5f + 0.04f, 0.f}, Vec3(0.f),
                  Vec3(1.f), orange);
            b.add(shapes::cylinder(s.x * 0.24f, s.y * 0.14f, 16), {0.f, s.y * 0.55f, 0.f},
                  Vec3(0.f), Vec3(1.f), kWhitePaint);
            break;
        }
        case ObstacleKind::Barrier:
            // Body and red cap share the height 80 to 20: at 0.9 m they fill 0 to 0.72 and 0.72 to
            // 0.9, together just the obstacle's size.
            box(b, {s.x, s.y * 0.8f, s.z}, {0.f, s.y * 0.4f, 0.f}, c);
            box(b, {s.x * 0.6f, s.y * 0.2f, s.z}, {0.f, s.y * 0.9f, 0.f},
                {0.85f, 0.15f, 0.12f, 1.f});
            break;
        case ObstacleKind::Pillar:
            box(b, s, {0.f, s.y * 0.5f, 0.f}, c);
            // Sticks out 1 cm on each side, so the yellow covers the pillar's faces.
            box(b, {s.x + 0.02f, 0.6f, s.z + 0.02f}, {0.f, 0.3f, 0.f}, kYellowPaint);
            break;
        case ObstacleKind::Ramp:
        case ObstacleKind::Floor:
            return nullptr;  // slabs: built with their colliders' shapes (see slabMesh)
        case ObstacleKind::Building:
            buildingLook(b, s, c);
            break;
        case ObstacleKind::Island:
            box(b, s, {0.f, s.y * 0.5f, 0.f}, c);
            box(b, {s.x - 0.3f, 0.02f, s.z - 0.3f}, {0.f, s.y + 0.01f, 0.f}, kGrass);
            break;
        case ObstacleKind::TrolleyBay:
            box(b, {s.x, 0.12f, s.z}, {0.f, s.y - 0.06f, 0.f}, c);
            for (const float x : {-0.45f, 0.45f})
                for (const float z : {-0.45f, 0.45f})
                    box(b, {0.1f, s.y, 0.1f}, {x * s.x, s.y * 0.5f, z * s.z},
                        {0.6f, 0.6f, 0.62f, 1.f});
            box(b, {s.x * 0.9f, s.y * 0.45f, 0.05f}, {0.f, s.y * 0.35f, -s.z * 0.45f},
                {0.6f, 0.6f, 0.62f, 1.f});
            // Gives six boxes, from -0.35 to 0.35 of the length. In a bay 4 m long they are 0.56 m
            // apart but 0.75 m long, so they overlap like a nested row.
            for (float z = -0.35f; z < 0.4f; z += 0.14f)
                box(b, {0.55f, 0.9f, 0.75f}, {0.f, 0.5f, z * s.z}, {0.72f, 0.74f, 0.78f, 1.f});
            break;
        case ObstacleKind::Box:
        case ObstacleKind::Wall:
        case ObstacleKind::Kerb:
            box(b, s, {0.f, s.y * 0.5f, 0.f}, c);
            break;
    }
    return b.build();
}

void addMarking(MeshBuilder& b, const Marking& m) {
    const Vec4 paint = m.yellow ? kYellowPaint : kWhitePaint;
    const Vec2 at = m.pose.position;
    const float h = m.pose.heading;
    const float y = m.pose.y;
    switch (m.kind) {
        case MarkingKind::Line:
            strip(b, at, y, m.size.x, m.size.y, h, paint);
            break;
        case MarkingKind::Bay:
            outline(b, at, y, m.size, h, paint);
            break;
        case MarkingKind::Arrow: {
            const float w = m.size.x, l = m.size.y;
            // The shaft takes the rear 70 percent: in an arrow 3 m long it runs from -1.5 to 0.6,
            // leaving the front for the head.
            strip(b, at + turned({0.f, -l * 0.15f}, h), y, w * 0.3f, l * 0.7f, h, paint);
            // The strip on the right leans 45 degrees to the left and the other one to the right,
            // so they close to a point at the front.
            for (const float side : {-1.f, 1.f})
                strip(b, at + turned({side * w * 0.2f, l * 0.28f}, h), y, w * 0.22f, w * 0.75f,
                      h - side * 45.f, paint);
            break;
        }
        case MarkingKind::Hatch: {
            outline(b, at, y, m.size, h, paint);
            // A strip at 45 degrees needs about 1.41 times the width to reach from side to side;
            // 1.35 ends just short of the outline's sides.
            const float diagonal = std::min(m.size.x, m.size.y) * 1.35f;
            // A length of 5 m gives four strips, at -1.9, -0.7, 0.5 and 1.7. An area shorter than
            // 1 m gets the outline alone.
            for (float z = -m.size.y * 0.5f + 0.6f; z < m.size.y * 0.5f - 0.4f; z += 1.2f)
                strip(b, at + turned({0.f, z}, h), y, kLine * 1.5f,
                      std::min(diagonal, m.size.x * 1.35f), h + 45.f, paint);
            break;
        }
    }
}

void addBayPaint(MeshBuilder& b, const ParkingBay& bay) {
    const Vec2 s = bay.size;
    box(b, {s.x, 0.01f, s.y}, {0.f, kPaintHeight * 0.5f, 0.f}, {0.16f, 0.42f, 0.74f, 1.f});
    // The layers end at different heights so that each shows above the last: the blue slab at
    // 0.008, this outline at 0.013, the letter at 0.014.
    outline(b, Vec2(0.f), 0.002f, s, 0.f, kYellowPaint);
    // A white "P" in the middle of the bay.
    const float u = std::min(s.x, s.y) * 0.12f;
    // The letter is 3u wide and 5u long, so it scales with the bay's shorter side. For a bay of 3
    // by 5.5, u is 0.36 and the letter 1.08 by 1.8 m.
    box(b, {u * 0.6f, 0.012f, u * 5.f}, {-u * 1.2f, kPaintHeight + 0.002f, 0.f}, kWhitePaint);
    box(b, {u * 2.4f, 0.012f, u * 0.6f}, {0.f, kPaintHeight + 0.002f, u * 2.2f}, kWhitePaint);
    box(b, {u * 2.4f, 0.012f, u * 0.6f}, {0.f, kPaintHeight + 0.002f, u * 0.2f}, kWhitePaint);
    box(b, {u * 0.6f, 0.012f, u * 2.6f}, {u * 1.2f, kPaintHeight + 0.002f, u * 1.2f}, kWhitePaint);
}

void addDecoration(MeshBuilder& b, const Decoration& d) {
    // The heading is passed on only for parts where a turn shows; trunks, posts and crowns are
    // round on the plan.
    const Vec3 at{d.pose.position.x, d.pose.y, d.pose.position.y};
    const float k = d.scale;
    const Vec4 trunk{0.42f, 0.3f, 0.18f, 1.f}, leaves{0.2f, 0.45f, 0.2f, 1.f};
    const Vec4 metal{0.45f, 0.47f, 0.5f, 1.f};
    switch (d.kind) {
        case DecorationKind::Tree:
            b.add(shapes::cylinder(0.15f * k, 2.f * k, 10), at + Vec3(0.f, k, 0.f), Vec3(0.f),
                  Vec3(1.f), trunk);
            b.add(shapes::sphere(1.4f * k, 6, 10), at + Vec3(0.f, 3.f * k, 0.f), Vec3(0.f),
                  Vec3(1.f, 1.2f, 1.f), leaves);
            break;
        case DecorationKind::Bush:
            b.add(shapes::sphere(0.7f * k, 5, 8), at + Vec3(0.f, 0.45f * k, 0.f), Vec3(0.f),
                  Vec3(1.f, 0.7f, 1.f), leaves * 1.1f);
            break;
        case DecorationKind::Lamp:
            b.add(shapes::cylinder(0.08f * k, 6.f * k, 8), at + Vec3(0.f, 3.f * k, 0.f), Vec3(0.f),
                  Vec3(1.f), metal);
            b.add(shapes::box({0.3f * k, 0.15f * k, 1.f * k}), at + Vec3(0.f, 6.f * k, 0.3f * k),
                  {0.f, d.pose.heading, 0.f}, Vec3(1.f), {1.f, 0.95f, 0.8f, 1.f});
            break;
        case DecorationKind::Sign:
            b.add(shapes::cylinder(0.05f * k, 2.2f * k, 8), at + Vec3(0.f, 1.1f * k, 0.f),
                  Vec3(0.f), Vec3(1.f), metal);
            b.add(shapes::box({0.7f * k, 0.7f * k, 0.05f}), at + Vec3(0.f, 2.2f * k, 0.f),
                  {0.f, d.pose.heading, 0.f}, Vec3(1.f), {0.16f, 0.36f, 0.78f, 1.f});
            break;
        case DecorationKind::Bench:
            // The scale acts on the width and depth only: the seat stays at 0.45 and the back at
            // 0.7, whatever the scale.
            b.add(shapes::box({1.6f * k, 0.08f, 0.45f * k}), at + Vec3(0.f, 0.45f, 0.f),
                  {0.f, d.pose.heading, 0.f}, Vec3(1.f), trunk);
            b.add(shapes::box({1.6f * k, 0.4f, 0.06f}), at + Vec3(0.f, 0.7f, 0.f),
                  {0.f, d.pose.heading, 0.f}, Vec3(1.f), trunk);
            break;
    }
}

}  // namespace content
