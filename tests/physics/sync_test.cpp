// Poses stay in sync both ways: physics moves entities, code moves bodies.

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_tag.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// Checks the exchange of poses between entity transforms and Bullet bodies. A transform written
// between steps must reach the body at the next step, and after stepping the transform must show
// where the body went. The tests cover dynamic, kinematic and static objects, a shifted centre of
// mass, the way back from a Bullet object to its component, and colliders changing hands as a
// Rigidbody is added, disabled and enabled. Several read the Bullet body directly, so that a
// transform which merely kept its own value cannot pass.
TEST_F(PhysicsTest, TeleportingADynamicBodyMovesItAtTheNextStep) {
    ground();
    Entity& b = ball({0.f, 0.5f, 0.f});
    step(50);
    b.transform().setPosition({5.f, 3.f, -2.f});
    step(1);
    const Vec3 p = b.transform().position();
    EXPECT_NEAR(p.x, 5.f, 1e-3f);
    EXPECT_NEAR(p.z, -2.f, 1e-3f);
    EXPECT_GT(p.y, 2.9f);  // it left the ground and starts to fall from there
    const btVector3 body =
        b.getComponent<Rigidbody>()->bulletBody()->getWorldTransform().getOrigin();
    EXPECT_NEAR(body.x(), 5.f, 1e-3f);
    step(60);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, TeleportedRotationReachesTheBody) {
    // Without gravity or contacts nothing else turns the crate, so its rotation can only come from
    // the transform.
    Entity& c = crate({0.f, 5.f, 0.f}, Vec3(1.f), {.useGravity = false});
    const Quat turned = quatFromEulerDegrees({0.f, 90.f, 0.f});
    c.transform().setRotation(turned);
    step(1);
    const Quat body =
        toQuat(c.getComponent<Rigidbody>()->bulletBody()->getWorldTransform().getRotation());
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::fabs(glm::dot(body, turned)), 1.f, 1e-4f);
    EXPECT_NEAR(std::fabs(glm::dot(c.transform().rotation(), turned)), 1.f, 1e-4f);
}

// Moves a kinematic paddle along +x at a steady speed every fixed step.
class Paddle : public Component {
  public:
    float speed = 2.f;

  protected:
    void onFixedStep() override {
        auto* rb = entity().getComponent<Rigidbody>();
        // The target is taken from the current position, so each step adds speed * kStep. The test
        // below expects 4 m from 100 steps at speed 2, or 0.04 m a step.
        rb->movePosition(transform().position() + Vec3(speed * kStep, 0.f, 0.f));
    }
};

TEST_F(PhysicsTest, MovedKinematicBodyPushesWhatItMeets) {
    ground();
    Entity& paddle = crate({-2.f, 0.5f, 0.f}, {0.2f, 1.f, 2.f}, {.isKinematic = true});
    paddle.addComponent<Paddle>();
    Entity& box = crate({0.f, 0.5f, 0.f}, Vec3(0.8f), {.mass = 2.f});
    step(100);  // 4 m of paddle travel
    EXPECT_NEAR(paddle.transform().position().x, 2.f, 1e-3f);
    // The paddle's front face ends at 2 + 0.1 and the box is 0.4 from centre to side, so a pushed
    // box sits near 2.5; 1.5 leaves slack.
    EXPECT_GT(box.transform().position().x, 1.5f);
}

TEST_F(PhysicsTest, MovedStaticColliderIsWhereTheEntityIs) {
    Entity& wall = scene().createEntity("Wall");
    wall.transform().setPosition({10.f, 0.f, 0.f});
    wall.addComponent<BoxCollider>(BoxColliderDef{.size = {1.f, 4.f, 4.f}});
    Entity& b = ball({0.f, 0.f, 0.f}, 0.5f, {.useGravity = false});
    auto& log = b.addComponent<ContactLog>();
    b.getComponent<Rigidbody>()->setVelocity({5.f, 0.f, 0.f});
    // This step runs with the wall still at x = 10, so the move below changes a collider already
    // in use.
    step(1);
    wall.transform().setPosition({3.f, 0.f, 0.f});
    step(60);
    EXPECT_EQ(log.collisions, 1);
    // The wall's near face is at 3 - 0.5 = 2.5. At its old place the face was at 9.5, too far for
    // the ball to reach in this time.
    EXPECT_NEAR(log.lastCollision.point.x, 2.5f, 0.05f);
    EXPECT_LT(b.transform().position().x, 2.6f);
}

TEST_F(PhysicsTest, CentreOfMassOffsetKeepsTheShapeWhereTheEntityIs) {
    ground();
    Entity& c = crate({0.f, 1.f, 0.f}, Vec3(1.f), {.centerOfMass = {0.f, -0.3f, 0.f}});
    step(120);
    EXPECT_NEAR(c.transform().position().y, 0.5f, 0.03f);
    const btVector3 body =
        c.getComponent<Rigidbody>()->bulletBody()->getWorldTransform().getOrigin();
    // Bullet's body origin is the centre of mass, so it lies at 0.5 - 0.3 = 0.2 while the entity
    // stays at 0.5.
    EXPECT_NEAR(body.y(), 0.2f, 0.03f);
}

TEST_F(PhysicsTest, EveryBulletObjectLeadsBackToItsComponent) {
    Entity& g = ground();
    Entity& b = ball({0.f, 2.f, 0.f});
    const auto* groundObject = g.getComponent<BoxCollider>()->bulletObject();
    EXPECT_EQ(colliderOf(groundObject, -1), g.getComponent<BoxCollider>());
    const auto* body = b.getComponent<Rigidbody>()->bulletBody();
    // An assertion, because the next line dereferences the tag.
    ASSERT_NE(tagOf(body), nullptr);
    EXPECT_EQ(tagOf(body)->body, b.getComponent<Rigidbody>());
    EXPECT_EQ(colliderOf(body, 0), b.getComponent<SphereCollider>());
    // An object the engine did not create carries no tag, and the lookup must answer null for it.
    btCollisionObject foreign;
    EXPECT_EQ(tagOf(&foreign), nullptr);
}

TEST_F(PhysicsTest, RigidbodyAddedAfterItsCollidersTakesThemOver) {
    ground();
    Entity& e = scene().createEntity("Late body");
    e.transform().setPosition({0.f, 3.f, 0.f});
    auto& collider = e.addComponent<SphereCollider>();
    EXPECT_NE(collider.bulletObject(), nullptr);  // static for now
    auto& rb = e.addComponent<Rigidbody>();
    // The collider gives up its own static object once it becomes part of the body.
    EXPECT_EQ(collider.bulletObject(), nullptr);
    EXPECT_EQ(collider.attachedRigidbody(), &rb);
    rb.setEnabled(false);  // hands it back as a static collider
    EXPECT_NE(collider.bulletObject(), nullptr);
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
    rb.setEnabled(true);
    step(100);
    // Falling from 3 to 0.5 proves that enabling took the collider over again; a static one would
    // have stayed at 3.
    EXPECT_NEAR(e.transform().position().y, 0.5f, 0.03f);
}

}  // namespace
}  // namespace physics_test
