// Shapes: each collider kind rests where its geometry says; bad shapes are refused.

#include <functional>

#include "engine/core/log.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "physics_fixture.h"
#include "tests/param_names.h"

namespace physics_test {
namespace {

// Drops bodies with sphere, box, capsule and mesh colliders and compares the settled height of the
// entity's origin with the height worked out from the shape. RestCase and BadShapeCase rows hold a
// callback that adds the collider, so one test body serves a whole table. The rest table adds the
// shape before the Rigidbody; the bad table adds the body first, then expects a log line, an empty
// parts list and a fall past the ground. The mesh builders supply vertices and indices for both
// tables and for the single tests.
std::shared_ptr<MeshData> cubeMesh(float half) {
    auto m = std::make_shared<MeshData>();
    // The low three bits of i pick the sign of x, y and z: i = 5 (binary 101) gives (half, -half,
    // half). The index list below depends on this numbering.
    for (int i = 0; i < 8; ++i)
        m->vertices.push_back({i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? half : -half});
    // Two triangles per face, in the order -z, +z, -y, +y, -x, +x, all wound the same way relative
    // to the outside.
    m->indices = {0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5,
                  2, 3, 6, 3, 7, 6, 0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7};
    return m;
}

std::shared_ptr<MeshData> floorMesh(float half) {
    auto m = std::make_shared<MeshData>();
    m->vertices = {{-half, 0.f, -half}, {half, 0.f, -half}, {half, 0.f, half}, {-half, 0.f, half}};
    // Both triangles share the diagonal 0-2 and are wound so that their normal points to +y, the
    // side a ball lands on.
    m->indices = {0, 2, 1, 0, 3, 2};
    return m;
}

struct RestCase {
    const char* name;
    // Runs once the entity is placed but before it has a Rigidbody; it may change the entity too,
    // as ScaledBox does.
    std::function<void(Entity&)> addShape;
    float restHeight;  // centre height on the ground, from the geometry
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const RestCase& c, std::ostream* out) {
    *out << c.name;
}

class RestTest : public PhysicsTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestTest, ShapeRestsOnTheGroundAtItsGeometricHeight) {
    const RestCase& c = GetParam();
    ground();
    Entity& e = scene().createEntity(c.name);
    // Starting 0.3 above the expected height makes the body fall and settle, so a shape of the
    // wrong size ends at another height.
    e.transform().setPosition({0.f, c.restHeight + 0.3f, 0.f});
    c.addShape(e);
    e.addComponent<Rigidbody>(RigidbodyDef{.angularDrag = 0.5f});
    step(150);
    EXPECT_NEAR(e.transform().position().y, c.restHeight, 0.03f) << c.name;
}

// GoogleTest accepts only letters, digits and underscores here, and names must be unique within
// the suite.
std::string restName(const ::testing::TestParamInfo<RestCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RestTest,
    ::testing::Values(
        RestCase{
            "Sphere",
            [](Entity& e) { e.addComponent<SphereCollider>(SphereColliderDef{.radius = 0.4f}); },
            0.4f},
        RestCase{"TallBox",
                 [](Entity& e) {
                     // Size is the full extent, so a height of 2 rests at 2 / 2 = 1.
                     e.addComponent<BoxCollider>(BoxColliderDef{.size = {1.f, 2.f, 1.f}});
                 },
                 1.f},
        RestCase{"CapsuleLying",
                 [](Entity& e) {
                     // Lying along X it touches the ground with its side, so the radius of 0.3
                     // counts and not half the height.
                     e.addComponent<CapsuleCollider>(CapsuleColliderDef{
                         .radius = 0.3f, .height = 2.f, .direction = CapsuleAxis::X});
                 },
                 0.3f},
        RestCase{"ConvexMesh",
                 [](Entity& e) {
                     e.addComponent<MeshCollider>(
                         MeshColliderDef{.mesh = cubeMesh(0.35f), .convex = true});
                 },
                 0.35f},
        RestCase{"OffsetCenter",
                 [](Entity& e) {
                     // The box spans local y from 0.5 - 0.5 = 0 to 1, which puts the entity's
                     // origin right on the ground.
                     e.addComponent<BoxCollider>(
                         BoxColliderDef{.size = Vec3(1.f), .center = {0.f, 0.5f, 0.f}});
                 },
                 0.f},
        RestCase{"ScaledBox",
                 [](Entity& e) {
                     // The scale multiplies the size: 0.5 * 2 = 1 high, so the centre rests at
                     // 0.5.
                     e.transform().setLocalScale(Vec3(2.f));
                     e.addComponent<BoxCollider>(BoxColliderDef{.size = Vec3(0.5f)});
                 },
                 0.5f}),
    restName);

TEST_F(PhysicsTest, StandingCapsuleRestsOnItsEnd) {
    ground();
    Entity& e = scene().createEntity("Capsule");
    e.transform().setPosition({0.f, 1.2f, 0.f});
    e.addComponent<CapsuleCollider>(CapsuleColliderDef{.radius = 0.3f, .height = 2.f});
    // Without frozen rotation the capsule could topple and rest at its radius, 0.3. Upright it
    // rests at 2 / 2 = 1, which shows that height includes the round ends.
    e.addComponent<Rigidbody>(RigidbodyDef{.constraints = RigidbodyConstraints::FreezeRotation});
    step(100);
    EXPECT_NEAR(e.transform().position().y, 1.f, 0.03f);
}

TEST_F(PhysicsTest, BallRestsOnAStaticTriangleMesh) {
    Entity& floor = scene().createEntity("Floor");
    // No Rigidbody is added, so the triangles stay a static collider.
    floor.addComponent<MeshCollider>(MeshColliderDef{.mesh = floorMesh(10.f)});
    Entity& b = ball({1.f, 2.f, -2.f}, 0.5f);
    auto& log = b.addComponent<ContactLog>();
    step(120);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.03f);
    // The count must still be 1 after 120 steps: lying on the mesh is not a new collision.
    EXPECT_EQ(log.collisions, 1);
    EXPECT_EQ(log.lastCollision.collider, floor.getComponent<MeshCollider>());
}

TEST_F(PhysicsTest, MeshPartOfAMovingBodyCollidesAsItsHull) {
    ground();
    Entity& e = scene().createEntity("Crate");
    e.transform().setPosition({0.f, 1.f, 0.f});
    e.addComponent<Rigidbody>();
    // The capture has to exist before the collider is added, since the message is logged during
    // that call.
    LogCapture log;
    // The mesh is not marked convex, yet the entity already has a moving body, so the hull is used
    // and the crate rests at half its edge.
    e.addComponent<MeshCollider>(MeshColliderDef{.mesh = cubeMesh(0.5f)});
    EXPECT_TRUE(log.contains("convex hull"));
    step(100);
    EXPECT_NEAR(e.transform().position().y, 0.5f, 0.03f);
}

struct BadShapeCase {
    const char* name;
    std::function<void(Entity&)> addShape;
    // A part of the expected message, searched for within the captured log.
    const char* logText;
};

void PrintTo(const BadShapeCase& c, std::ostream* out) {
    *out << c.name;
}

std::string badName(const ::testing::TestParamInfo<BadShapeCase>& info) {
    return info.param.name;
}

class BadShapeTest : public PhysicsTest, public ::testing::WithParamInterface<BadShapeCase> {};

TEST_P(BadShapeTest, BadShapeIsLoggedAndTakesNoPart) {
    const BadShapeCase& c = GetParam();
    ground();
    Entity& e = scene().createEntity(c.name);
    e.transform().setPosition({0.f, 2.f, 0.f});
    // The body comes first so that its parts list can show whether the refused shape was attached.
    e.addComponent<Rigidbody>();
    LogCapture log;
    c.addShape(e);
    EXPECT_TRUE(log.contains(c.logText)) << c.name;
    EXPECT_TRUE(e.getComponent<Rigidbody>()->parts().empty());
    step(100);  // nothing holds it up
    // From 2 to below -5 the entity must pass the ground's surface at 0, which a working shape
    // would not.
    EXPECT_LT(e.transform().position().y, -5.f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BadShapeTest,
    ::testing::Values(
        BadShapeCase{"FlatBox",
                     [](Entity& e) {
                         // One zero extent is enough to refuse the box.
                         e.addComponent<BoxCollider>(BoxColliderDef{.size = {1.f, 0.f, 1.f}});
                     },
                     "size must be above 0"},
        BadShapeCase{
            "NoRadius",
            [](Entity& e) { e.addComponent<SphereCollider>(SphereColliderDef{.radius = -1.f}); },
            "radius must be above 0"},
        BadShapeCase{"NoMesh", [](Entity& e) { e.addComponent<MeshCollider>(); }, "the mesh needs"},
        BadShapeCase{"BrokenIndices",
                     [](Entity& e) {
                         auto m = cubeMesh(0.5f);
                         // Index 99 is out of range for 8 vertices. Adding three indices keeps the
                         // count a multiple of three (36 + 3 = 39), so only the range is broken.
                         m->indices.push_back(99);
                         m->indices.push_back(0);
                         m->indices.push_back(1);
                         e.addComponent<MeshCollider>(MeshColliderDef{.mesh = m, .convex = true});
                     },
                     "the mesh needs"}),
    badName);

}  // namespace
}  // namespace physics_test
