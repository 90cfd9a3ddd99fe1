// Enter callbacks: once per touch, once per trigger entry, with the other object and the
// contact point, filtered by layers and body rules.

#include "engine/core/log.h"
#include "physics_fixture.h"
#include "tests/param_names.h"

namespace physics_test {
namespace {

// The box starts 0.2 m above the ground (centre 0.7, half height 0.5), lands early in the 3 s
// simulated and then rests. A contact that lasts from step to step may be reported just once.
TEST_F(PhysicsTest, RestingBoxGetsOneCollisionEnterNotOnePerFrame) {
    Entity& g = ground();
    Entity& box = crate({0.f, 0.7f, 0.f}, Vec3(1.f));
    auto& boxLog = box.addComponent<ContactLog>();
    auto& groundLog = g.addComponent<ContactLog>();
    step(150);
    EXPECT_EQ(boxLog.collisions, 1);
    EXPECT_EQ(groundLog.collisions, 1);
    // Sliding along the ground keeps the same touch.
    box.getComponent<Rigidbody>()->setVelocity({3.f, 0.f, 0.f});
    step(50);
    EXPECT_EQ(boxLog.collisions, 1);
}

// Compares the enter count with two separate observations: how often the pair goes from apart to
// touching in the contact table, and how often the ball was clear of the ground before an enter. A
// missed bounce or a doubled report makes the numbers disagree.
TEST_F(PhysicsTest, EveryBounceIsANewEnterAndEachFollowsAFlight) {
    Entity& g = ground();
    g.getComponent<BoxCollider>()->setMaterial({.restitution = 0.8f});
    Entity& b = ball({0.f, 3.f, 0.f});
    b.getComponent<SphereCollider>()->setMaterial({.restitution = 0.8f});
    auto& log = b.addComponent<ContactLog>();
    auto* ballCollider = b.getComponent<SphereCollider>();
    auto* groundCollider = g.getComponent<BoxCollider>();
    int touchStarts = 0;
    int flightsBetweenEnters = 0;
    bool wasTouching = false;
    bool flewSinceEnter = false;
    int enters = 0;
    for (int i = 0; i < 400; ++i) {
        step();
        const bool touching = world().contacts().touching(*ballCollider, *groundCollider);
        if (touching && !wasTouching) ++touchStarts;
        wasTouching = touching;
        // The ball's centre sits at 0.5 when it rests on the ground, so this asks for 2 cm of
        // clear air and ignores tiny movements at rest.
        if (b.transform().position().y > 0.5f + 0.02f) flewSinceEnter = true;
        // Each enter uses up one flight; the drop from y = 3 supplies the first. Two enters in one
        // step would raise the log by two but the flights by one, and the last check would fail.
        if (log.collisions > enters) {
            enters = log.collisions;
            if (flewSinceEnter) ++flightsBetweenEnters;
            flewSinceEnter = false;
        }
    }
    EXPECT_GE(log.collisions, 3);
    EXPECT_EQ(log.collisions, touchStarts);
    EXPECT_EQ(flightsBetweenEnters, log.collisions);
}

// Reads one contact from both sides. The ball's centre falls 1 m, from 1.5 to 0.5, in about 0.45 s
// of the 1.2 s simulated, and the touch should lie straight below it at (2, 0, 3).
TEST_F(PhysicsTest, CollisionNamesTheOtherObjectAndWhereTheyTouch) {
    Entity& g = ground();
    Entity& b = ball({2.f, 1.5f, 3.f});
    auto& ballLog = b.addComponent<ContactLog>();
    auto& groundLog = g.addComponent<ContactLog>();
    step(60);
    ASSERT_EQ(ballLog.collisions, 1);
    const Collision& c = ballLog.lastCollision;
    EXPECT_EQ(c.collider, g.getComponent<BoxCollider>());
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(&c.entity(), &g);
    EXPECT_EQ(c.thisCollider, b.getComponent<SphereCollider>());
    EXPECT_NEAR(c.point.x, 2.f, 0.05f);
    EXPECT_NEAR(c.point.y, 0.f, 0.05f);
    EXPECT_NEAR(c.point.z, 3.f, 0.05f);
    EXPECT_NEAR(c.normal.y, 1.f, 1e-3f);    // from the ground toward the ball
    // A fall of 1 m ends at about 4.4 m/s. The value has to describe the motion before the impact
    // is resolved, since afterwards the ball hardly moves.
    EXPECT_LT(c.relativeVelocity.y, -1.f);  // the ball was falling onto it
    ASSERT_EQ(groundLog.collisions, 1);
    EXPECT_EQ(groundLog.lastCollision.rigidbody, b.getComponent<Rigidbody>());
    EXPECT_EQ(&groundLog.lastCollision.entity(), &b);
    EXPECT_NEAR(groundLog.lastCollision.normal.y, -1.f, 1e-3f);
}

// The trigger spans x from -1 to 1 and the ball has radius 0.5, so from x = -5 at 5 m/s it enters
// near -1.5, after about 0.7 s, and leaves near 1.5. With gravity off, a push from the trigger
// would show in the final velocity or position.
TEST_F(PhysicsTest, TriggerEnterOncePerEntryAndTheTriggerPushesNothing) {
    Entity& t = triggerBox({0.f, 5.f, 0.f}, Vec3(2.f));
    Entity& b = ball({-5.f, 5.f, 0.f}, 0.5f, {.useGravity = false});
    auto* rb = b.getComponent<Rigidbody>();
    auto& ballLog = b.addComponent<ContactLog>();
    auto& triggerLog = t.addComponent<ContactLog>();
    rb->setVelocity({5.f, 0.f, 0.f});
    step(100);  // 10 m: through the trigger and out
    EXPECT_EQ(ballLog.triggers, 1);
    EXPECT_EQ(triggerLog.triggers, 1);
    EXPECT_EQ(ballLog.lastTrigger, t.getComponent<BoxCollider>());
    EXPECT_EQ(triggerLog.lastTrigger, b.getComponent<SphereCollider>());
    EXPECT_EQ(ballLog.collisions + triggerLog.collisions, 0);
    EXPECT_NEAR(rb->velocity().x, 5.f, 1e-4f);
    EXPECT_NEAR(b.transform().position().x, 5.f, 1e-2f);
    rb->setVelocity({-5.f, 0.f, 0.f});  // and back through it
    step(100);
    EXPECT_EQ(ballLog.triggers, 2);
    EXPECT_EQ(triggerLog.triggers, 2);
}

TEST_F(PhysicsTest, LayersTurnedOffPassThroughWithoutEvents) {
    Entity& g = ground();
    g.setLayer(10);
    g.getComponent<BoxCollider>()->refresh();  // the layer is read when a collider joins
    Entity& e = scene().createEntity("Ghost");
    e.setLayer(9);
    e.transform().setPosition({0.f, 2.f, 0.f});
    e.addComponent<Rigidbody>();
    e.addComponent<SphereCollider>();
    auto& log = e.addComponent<ContactLog>();
    // The pair has no order: it is set as (9, 10) and asked for as (10, 9). The table is static
    // state, so the fixture resets it before and after each test.
    PhysicsLayers::setCollision(9, 10, false);
    EXPECT_FALSE(PhysicsLayers::collide(10, 9));
    step(100);
    EXPECT_LT(e.transform().position().y, -2.f);
    EXPECT_EQ(log.collisions, 0);
}

TEST_F(PhysicsTest, TriggerOnOffLayerIsNotEntered) {
    Entity& t = triggerBox({0.f, 5.f, 0.f}, Vec3(2.f));
    t.setLayer(12);
    PhysicsLayers::setCollision(Layers::Default, 12, false);
    t.getComponent<BoxCollider>()->refresh();
    Entity& b = ball({-3.f, 5.f, 0.f}, 0.5f, {.useGravity = false});
    // In 1.2 s the ball goes from x = -3 to 3, right through the trigger, so an empty log is due
    // to the layers and not to a path that misses.
    b.getComponent<Rigidbody>()->setVelocity({5.f, 0.f, 0.f});
    auto& log = b.addComponent<ContactLog>();
    step(60);
    EXPECT_EQ(log.triggers, 0);
}

TEST_F(PhysicsTest, StaticCollidersNeverReportEachOther) {
    Entity& a = scene().createEntity("A");
    a.addComponent<BoxCollider>(BoxColliderDef{.size = Vec3(2.f)});
    auto& logA = a.addComponent<ContactLog>();
    Entity& b = triggerBox({0.5f, 0.f, 0.f}, Vec3(2.f));
    Entity& c = scene().createEntity("C");
    c.transform().setPosition({0.f, 0.5f, 0.f});
    c.addComponent<BoxCollider>(BoxColliderDef{.size = Vec3(2.f)});
    auto& logB = b.addComponent<ContactLog>();
    step(20);
    EXPECT_EQ(logA.collisions + logA.triggers + logB.triggers, 0);
    // The overlapping pairs must not be tracked at all; empty logs alone would not show that.
    EXPECT_EQ(world().contacts().touchingCount(), 0u);
}

TEST_F(PhysicsTest, KinematicBodyMeetsTriggersButNotStaticColliders) {
    Entity& wall = scene().createEntity("Wall");
    wall.transform().setPosition({3.f, 0.f, 0.f});
    wall.addComponent<BoxCollider>();
    triggerBox({-3.f, 0.f, 0.f}, Vec3(1.f));
    Entity& k = crate({0.f, 0.f, 0.f}, Vec3(1.f), {.isKinematic = true});
    auto& log = k.addComponent<ContactLog>();
    auto* rb = k.getComponent<Rigidbody>();
    // Thirty steps of 0.1 m bring the box to x = 3, the centre of the wall. They overlap fully, so
    // it is the kinematic rule that keeps the log empty.
    for (int i = 1; i <= 30; ++i) {  // into the wall
        rb->movePosition({0.1f * i, 0.f, 0.f});
        step();
    }
    EXPECT_EQ(log.collisions, 0);
    // The way back runs from 3 to -3. Box and trigger are both 1 m wide and begin to overlap near
    // x = -2, about step 50; the remaining steps inside add no further enter.
    for (int i = 1; i <= 60; ++i) {  // across to the trigger
        rb->movePosition({3.f - 0.1f * i, 0.f, 0.f});
        step();
    }
    EXPECT_EQ(log.triggers, 1);
}

TEST_F(PhysicsTest, LeavingAndRejoiningWhileTouchingIsANewEnter) {
    ground();
    Entity& box = crate({0.f, 0.5f, 0.f}, Vec3(1.f));
    auto& log = box.addComponent<ContactLog>();
    step(30);
    ASSERT_EQ(log.collisions, 1);
    auto* collider = box.getComponent<BoxCollider>();
    collider->setEnabled(false);
    // This step runs the world once without the collider, so the old touch ends before the
    // collider returns. Enabling it again then starts a new one.
    step(1);
    collider->setEnabled(true);
    step(5);
    EXPECT_EQ(log.collisions, 2);
    collider->refresh();  // rebuilding the same collider is not a new touch
    step(5);
    EXPECT_EQ(log.collisions, 2);
}

TEST_F(PhysicsTest, PartsOfOneBodyNeverTouchAndBothEntitiesHearTheGround) {
    ground();
    Entity& car = scene().createEntity("Car");
    car.transform().setPosition({0.f, 1.f, 0.f});
    Entity& lower = scene().createEntity("Lower", &car);
    Entity& upper = scene().createEntity("Upper", &car);
    upper.transform().setLocalPosition({0.f, 0.5f, 0.f});
    // With the car at y = 1 the lower part covers 0.5 to 1.5 and the upper 1.0 to 2.0, so they
    // overlap from the start. As parts of one body they must neither push nor report each other.
    lower.addComponent<BoxCollider>(BoxColliderDef{.size = {2.f, 1.f, 4.f}});
    upper.addComponent<BoxCollider>(BoxColliderDef{.size = {1.8f, 1.f, 2.f}});  // overlaps
    car.addComponent<Rigidbody>(RigidbodyDef{.mass = 1000.f});                  // after its parts
    auto& carLog = car.addComponent<ContactLog>();
    auto& lowerLog = lower.addComponent<ContactLog>();
    auto& upperLog = upper.addComponent<ContactLog>();
    step(100);
    EXPECT_EQ(car.getComponent<Rigidbody>()->parts().size(), 2u);
    EXPECT_EQ(lowerLog.collisions, 1);  // the ground, once
    EXPECT_EQ(upperLog.collisions, 0);
    // A contact on a child's collider reaches the child and also the entity holding the Rigidbody,
    // so the car counts one without a collider of its own.
    EXPECT_EQ(carLog.collisions, 1);
    EXPECT_NEAR(car.transform().position().y, 0.5f, 0.03f);  // rests on the lower part
}

TEST_F(PhysicsTest, TriggerBelowABodyFollowsItAndReportsToTheBody) {
    ground();
    Entity& car = crate({0.f, 3.f, 0.f}, Vec3(1.f));
    Entity& sensor = scene().createEntity("Sensor", &car);
    sensor.transform().setLocalPosition({0.f, -0.5f, 0.f});
    // The sensor spans 0.3 to 0.7 m below the car's centre, so it sticks out 0.2 m under the crate
    // and reaches the ground first.
    sensor.addComponent<BoxCollider>(BoxColliderDef{.size = {1.f, 0.4f, 1.f}, .isTrigger = true});
    auto& carLog = car.addComponent<ContactLog>();
    step(10);
    Vec3 lo, hi;
    ASSERT_TRUE(sensor.getComponent<BoxCollider>()->worldBounds(lo, hi));
    // After ten steps the car falls at about 2 m/s, or 4 cm per step, so the tolerance allows for
    // bounds that are one step apart.
    EXPECT_NEAR((lo.y + hi.y) / 2.f, car.transform().position().y - 0.5f, 0.05f);
    step(100);
    EXPECT_EQ(carLog.triggers, 1);  // the sensor entered the ground
    EXPECT_EQ(carLog.collisions, 1);
    EXPECT_EQ(car.getComponent<Rigidbody>()->parts().size(), 1u);
}

// Deactivates its own object on the first contact.
class HideOnContact : public Component {
  protected:
    void onCollisionEnter(const Collision&) override { entity().setActive(false); }
};

TEST_F(PhysicsTest, CallbackMayDeactivateOrDestroyObjects) {
    Entity& g = ground();
    Entity& a = ball({0.f, 1.f, 0.f});
    a.addComponent<HideOnContact>();
    auto& groundLog = g.addComponent<ContactLog>();
    Entity& b = ball({3.f, 1.f, 0.f});
    b.addComponent<ContactLog>();
    step(60);
    EXPECT_FALSE(a.activeInHierarchy());
    // The ground hears of both balls, even though the first one deactivates itself during the
    // callback for that same contact.
    EXPECT_EQ(groundLog.collisions, 2);
    engine.destroy(b);
    step(10);
    // One ball is inactive, the other destroyed, and the ground has no Rigidbody, so no body is
    // left. The reference b must not be used after the destroy.
    EXPECT_EQ(world().bodyCount(), 0u);
    a.setActive(true);  // joins again, touches again
    step(10);
    EXPECT_EQ(groundLog.collisions, 3);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// Pushes its body along +x with a steady force every step while on.
class Pusher : public Component {
  public:
    bool on = true;

  protected:
    void onFixedStep() override {
        if (on) entity().getComponent<Rigidbody>()->addForce({20.f, 0.f, 0.f});
    }
};

struct GapCase {
    float gap;   // how far the body backs off the wall before it comes back, metres
    int enters;  // wall enters in all
};

// It has to be in the namespace of GapCase for GoogleTest to find it. A gap of 0.005 prints as
// "gap 5 mm", which becomes the case name gap_5_mm.
void PrintTo(const GapCase& c, std::ostream* out) {
    *out << "gap " << c.gap * 1000.f << " mm";
}

class WallGapTest : public PhysicsTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(WallGapTest, BackingOffLessThanTheTouchDistanceIsNoNewTouch) {
    // A car-like body (its box off its centre of mass, so Bullet treats it as a compound):
    // Bullet drops a compound's contacts as soon as the boxes part by a hair.
    const GapCase c = GetParam();
    // The wall's near face is at x = 2.5 and the car reaches 1 m ahead of its centre, so the
    // pushed car comes to rest at x = 1.5.
    Entity& wall = scene().createEntity("Wall");
    wall.transform().setPosition({3.f, 0.f, 0.f});
    wall.addComponent<BoxCollider>(BoxColliderDef{.size = {1.f, 2.f, 6.f}});
    Entity& car = crate({0.f, 0.f, 0.f}, {2.f, 1.f, 1.5f},
                        {.useGravity = false, .centerOfMass = {0.f, -0.3f, 0.f}});
    auto& log = car.addComponent<ContactLog>();
    auto& pusher = car.addComponent<Pusher>();
    auto* rb = car.getComponent<Rigidbody>();
    step(150);
    ASSERT_EQ(log.collisions, 1);
    const float resting = car.transform().position().x;
    EXPECT_NEAR(resting, 1.5f, 0.01f);
    pusher.on = false;
    rb->setVelocity({-c.gap / 0.1f, 0.f, 0.f});  // back off by the gap over 0.1 s
    step(5);
    rb->setVelocity(Vec3(0.f));
    // Keeps the car apart for five more steps with no force on it, so a touch that ends by
    // distance can end before the push returns.
    step(5);
    EXPECT_NEAR(car.transform().position().x, resting - c.gap, 2e-4f);
    pusher.on = true;  // and come back
    step(50);
    EXPECT_EQ(log.collisions, c.enters) << "gap " << c.gap;
}

// Gaps of 1 and 5 mm must count as one lasting touch and 50 mm as a second, so the distance that
// ends a touch lies between 5 and 50 mm.
INSTANTIATE_TEST_SUITE_P(Gaps, WallGapTest,
                         ::testing::Values(GapCase{0.001f, 1}, GapCase{0.005f, 1},
                                           GapCase{0.05f, 2}),
                         paramnames::printed);

}  // namespace
}  // namespace physics_test
