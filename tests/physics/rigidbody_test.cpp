// Rigid bodies: gravity, drag, constraints, the kinematic switch and bad settings.

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/drag.h"
#include "physics_fixture.h"
#include "tests/param_names.h"

namespace physics_test {
namespace {

constexpr float kG = 9.81f;

TEST_F(PhysicsTest, BodyFallsUnderGravityAsTheIntegratorPredicts) {
    Entity& b = ball({0.f, 10.f, 0.f});
    const int n = 25;
    step(n);
    // Semi-implicit Euler: v_k = -g k dt, y_n = y_0 - g dt^2 n (n + 1) / 2.
    const float expected = 10.f - kG * kStep * kStep * n * (n + 1) / 2.f;
    EXPECT_NEAR(b.transform().position().y, expected, 1e-3f);
    EXPECT_NEAR(b.getComponent<Rigidbody>()->velocity().y, -kG * kStep * n, 1e-3f);
}

TEST_F(PhysicsTest, BodyWithoutGravityKeepsItsVelocity) {
    Entity& b = ball({0.f, 5.f, 0.f}, 0.5f, {.angularDrag = 0.f, .useGravity = false});
    b.getComponent<Rigidbody>()->setVelocity({1.f, 0.f, 2.f});
    step(50);
    EXPECT_NEAR(b.transform().position().x, 1.f, 1e-3f);
    EXPECT_NEAR(b.transform().position().y, 5.f, 1e-4f);
    EXPECT_NEAR(b.transform().position().z, 2.f, 1e-3f);
}

// The game's three speed modes: each step multiplies the velocity by 1 / (1 + drag dt).
class DragTest : public PhysicsTest, public ::testing::WithParamInterface<float> {};

// For drag 3 the factor is 1 / 1.06, and 40 steps bring 10 m/s down to about 0.97. The tolerance
// is relative, so slow and fast cases are held to the same 0.1 %; drag 0 has factor 1 and keeps
// the full speed.
TEST_P(DragTest, DragDampsVelocityByTheStepLaw) {
    const float drag = GetParam();
    Entity& b = ball({0.f, 5.f, 0.f}, 0.5f, {.drag = drag, .useGravity = false});
    b.getComponent<Rigidbody>()->setVelocity({10.f, 0.f, 0.f});
    const int n = 40;
    step(n);
    const float expected = 10.f * std::pow(dragFactorPerStep(drag, kStep), n);
    EXPECT_NEAR(b.getComponent<Rigidbody>()->velocity().x, expected, expected * 1e-3f);
}

// A bare float prints as a number only, so the generator adds a prefix: 1.5 becomes drag_1_5.
INSTANTIATE_TEST_SUITE_P(SpeedModes, DragTest, ::testing::Values(3.f, 1.5f, 1.f, 0.f),
                         [](const auto& c) {
                             return "drag_" +
                                    paramnames::fromText(::testing::PrintToString(c.param));
                         });

TEST_F(PhysicsTest, HigherDragCoastsVisiblyShorter) {
    float previous = 1e9f;
    for (float drag : {1.f, 1.5f, 3.f}) {
        Entity& b = ball({0.f, 5.f, drag * 10.f}, 0.5f, {.drag = drag, .useGravity = false});
        b.getComponent<Rigidbody>()->setVelocity({10.f, 0.f, 0.f});
        step(50);
        const float distance = b.transform().position().x;
        // By the same step law the balls travel about 6.3, 5.1 and 3.2 m in one second. The
        // tightest ratio, 5.1 to 6.3, is about 0.82 and so just under 0.85. The first pass
        // compares with 1e9 and passes.
        EXPECT_LT(distance, previous * 0.85f) << "drag " << drag;
        previous = distance;
        engine.destroy(b);
        step();
    }
}

TEST_F(PhysicsTest, SetDragChangesTheDampingAtOnce) {
    Entity& b = ball({0.f, 5.f, 0.f}, 0.5f, {.useGravity = false});
    auto* rb = b.getComponent<Rigidbody>();
    rb->setVelocity({10.f, 0.f, 0.f});
    step(10);
    EXPECT_NEAR(rb->velocity().x, 10.f, 1e-3f);
    rb->setDrag(3.f);
    EXPECT_FLOAT_EQ(rb->drag(), 3.f);
    // Ten steps at drag 3 take 10 m/s to about 5.6. The earlier ten steps without drag must not
    // count, so the exponent is 10 and not 20.
    step(10);
    EXPECT_NEAR(rb->velocity().x, 10.f * std::pow(dragFactorPerStep(3.f, kStep), 10), 1e-2f);
}

struct AxisCase {
    RigidbodyConstraints freeze;
    int axis;       // 0..2
    bool rotation;  // the frozen axis is a rotation axis
};

// The axis indexes the literal and must be 0 to 2; axis 1 with rotation set prints "RotationY".
void PrintTo(const AxisCase& c, std::ostream* out) {
    *out << (c.rotation ? "Rotation" : "Position") << "XYZ"[c.axis];
}

class ConstraintTest : public PhysicsTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(ConstraintTest, FrozenAxisStaysWhileTheOthersMove) {
    const AxisCase c = GetParam();
    Entity& b = crate({0.f, 5.f, 0.f}, Vec3(1.f),
                      {.angularDrag = 0.f, .useGravity = false, .constraints = c.freeze});
    auto* rb = b.getComponent<Rigidbody>();
    rb->setVelocity({1.f, 1.f, 1.f});
    rb->setAngularVelocity({1.f, 1.f, 1.f});
    const Vec3 start = b.transform().position();
    step(20);
    // Comparing with frozen tests both directions: the frozen axis must stay still and the two
    // free ones must not, so a constraint that stops too much fails as well. Free axes move about
    // 0.4 m in 20 steps, or keep turning because angularDrag is 0.
    for (int axis = 0; axis < 3; ++axis) {
        const bool frozen = axis == c.axis;
        const float moved = b.transform().position()[axis] - start[axis];
        const float turning = rb->angularVelocity()[axis];
        if (!c.rotation)
            EXPECT_EQ(std::fabs(moved) < 1e-5f, frozen) << "position axis " << axis;
        else
            EXPECT_EQ(std::fabs(turning) < 1e-5f, frozen) << "rotation axis " << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachAxis, ConstraintTest,
    ::testing::Values(AxisCase{RigidbodyConstraints::FreezePositionX, 0, false},
                      AxisCase{RigidbodyConstraints::FreezePositionY, 1, false},
                      AxisCase{RigidbodyConstraints::FreezePositionZ, 2, false},
                      AxisCase{RigidbodyConstraints::FreezeRotationX, 0, true},
                      AxisCase{RigidbodyConstraints::FreezeRotationY, 1, true},
                      AxisCase{RigidbodyConstraints::FreezeRotationZ, 2, true}),
    paramnames::printed);

TEST_F(PhysicsTest, FreezeAllStopsAMovingBodyAndReleaseLetsItFall) {
    Entity& b = ball({0.f, 20.f, 0.f});
    auto* rb = b.getComponent<Rigidbody>();
    rb->setVelocity({3.f, 0.f, 0.f});
    step(10);
    rb->setConstraints(RigidbodyConstraints::FreezeAll);
    const Vec3 held = b.transform().position();
    step(20);
    EXPECT_NEAR(glm::length(b.transform().position() - held), 0.f, 1e-5f);
    EXPECT_NEAR(glm::length(rb->velocity()), 0.f, 1e-6f);
    rb->setConstraints(RigidbodyConstraints::None);
    // Falling from rest for ten steps covers about 0.22 m, well past the 0.1 m asked for below.
    step(10);
    EXPECT_LT(b.transform().position().y, held.y - 0.1f);
}

TEST_F(PhysicsTest, KinematicBodyIgnoresGravityAndStopsDead) {
    Entity& b = ball({0.f, 10.f, 0.f});
    auto* rb = b.getComponent<Rigidbody>();
    rb->setVelocity({5.f, 0.f, 0.f});
    step(5);
    rb->setKinematic(true);
    const Vec3 held = b.transform().position();
    step(30);
    // Compared exactly, without a tolerance: a kinematic body with no new target must not drift by
    // even a rounding error.
    EXPECT_EQ(b.transform().position(), held);
    EXPECT_NEAR(glm::length(rb->velocity()), 0.f, 1e-6f);
    rb->setKinematic(false);
    step(10);
    EXPECT_LT(b.transform().position().y, held.y - 0.1f);
    // If the old 5 m/s came back with the switch, x would change by 1 m in these ten steps.
    EXPECT_NEAR(b.transform().position().x, held.x, 1e-3f);  // it resumes from rest
}

TEST_F(PhysicsTest, SettingsMadeBeforeTheBodyExistsApplyWhenItJoins) {
    Entity& e = scene().createEntity("Late");
    e.setActive(false);
    e.transform().setPosition({0.f, 5.f, 0.f});
    auto& rb = e.addComponent<Rigidbody>(RigidbodyDef{.useGravity = false});
    e.addComponent<SphereCollider>();
    // The entity is still inactive, so the velocity has to be kept until the body joins; one
    // second at 2 m/s then gives x = 2.
    rb.setVelocity({2.f, 0.f, 0.f});
    e.setActive(true);
    step(50);
    EXPECT_NEAR(e.transform().position().x, 2.f, 1e-3f);
}

struct BadValueCase {
    const char* name;
    float mass;
    float drag;
};

void PrintTo(const BadValueCase& c, std::ostream* out) {
    *out << c.name;
}

class BadValueTest : public PhysicsTest, public ::testing::WithParamInterface<BadValueCase> {};

// A refused setter leaves the old value, so mass stays at 1 and drag at 0. The steps afterwards
// show that no bad number has reached the simulation, where it would spread into the position.
TEST_P(BadValueTest, BadMassOrDragIsLoggedAndRefused) {
    const BadValueCase c = GetParam();
    Entity& b = ball({0.f, 5.f, 0.f});
    auto* rb = b.getComponent<Rigidbody>();
    LogCapture log;
    rb->setMass(c.mass);
    rb->setDrag(c.drag);
    EXPECT_FLOAT_EQ(rb->mass(), 1.f);
    EXPECT_FLOAT_EQ(rb->drag(), 0.f);
    EXPECT_TRUE(log.contains("must be")) << c.name;
    step(5);
    EXPECT_TRUE(std::isfinite(b.transform().position().y));
}

// Zero is a valid drag, so the "zero" case pairs its mass with drag -1. NaN needs its own case
// because every ordering comparison with it is false, so a plain test for "below 0" would let it
// through.
INSTANTIATE_TEST_SUITE_P(Values, BadValueTest,
                         ::testing::Values(BadValueCase{"zero", 0.f, -1.f},
                                           BadValueCase{"negative", -5.f, -0.5f},
                                           BadValueCase{"nan", NAN, NAN},
                                           BadValueCase{"infinite", INFINITY, INFINITY}),
                         paramnames::printed);

TEST_F(PhysicsTest, ZeroMassInTheDefinitionIsLoggedAndReplaced) {
    // The capture has to exist before the ball, because the message is logged while the body is
    // being set up.
    LogCapture log;
    Entity& b = ball({0.f, 5.f, 0.f}, 0.5f, {.mass = 0.f});
    EXPECT_TRUE(log.contains("needs a mass above 0"));
    EXPECT_FLOAT_EQ(b.getComponent<Rigidbody>()->mass(), 1.f);
    step(5);
    EXPECT_LT(b.transform().position().y, 5.f);
}

}  // namespace
}  // namespace physics_test
