// carreset, the freeze used by crash detection, the speed modes' drag, lights and sound.

#include "car_fixture.h"
#include "engine/core/log.h"
#include "tests/param_names.h"

namespace vehicle_test {
namespace {

// Angles in degrees, passed to quatFromEulerDegrees in this order.
struct Tilt {
    float pitch, yaw, roll;
};

void PrintTo(const Tilt& t, std::ostream* out) {
    *out << "pitch " << t.pitch << " yaw " << t.yaw << " roll " << t.roll;
}

class ResetTest : public CarTest, public ::testing::WithParamInterface<Tilt> {};

// Brings an angle into -180 up to but not including 180, so that 359.9 counts as -0.1 and is close
// to 0. Adding 540 keeps fmod's operand positive, which holds for inputs above -540; 360 gives
// 900, then 180, then 0.
float wrap180(float a) {
    return std::fmod(a + 540.f, 360.f) - 180.f;
}

// The pose is read straight after carreset, before a step runs, so the transform itself must
// already be level and one metre higher. Gravity would otherwise spoil the tight height check.
TEST_P(ResetTest, ResetKeepsYawLevelsTheCarAndLiftsItOneMetre) {
    const Tilt t = GetParam();
    VehicleController& car = spawn(sedanDefinition(), {0.f, 3.f, 0.f});
    // Tilted after spawn has let the car settle, so the reset starts from exactly these angles.
    car.transform().setRotation(quatFromEulerDegrees({t.pitch, t.yaw, t.roll}));
    const Vec3 before = car.transform().position();
    LogCapture log;
    car.carreset();
    const Vec3 e = car.transform().eulerAngles();
    EXPECT_NEAR(wrap180(e.x), 0.f, 1e-3f);
    EXPECT_NEAR(wrap180(e.z), 0.f, 1e-3f);
    // The difference is wrapped, not the yaw: for a yaw of -75 the transform may report 285, and
    // 285 + 75 = 360 wraps to 0.
    EXPECT_NEAR(wrap180(e.y - t.yaw), 0.f, 1e-2f);
    EXPECT_NEAR(car.transform().position().y, before.y + 1.f, 1e-4f);
    EXPECT_NEAR(car.transform().position().x, before.x, 1e-4f);
    EXPECT_NEAR(car.transform().position().z, before.z, 1e-4f);
    EXPECT_EQ(log.count("Car reset call"), 1u);
    run(kStep);  // the body follows at the next step
    EXPECT_GT(car.transform().up().y, 0.999f);
    // Time to drop the added metre and come to rest, after which all four wheels must touch the
    // ground.
    run(3.f);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(car.wheelOnGround(i));
}

INSTANTIATE_TEST_SUITE_P(Orientations, ResetTest,
                         ::testing::Values(Tilt{20.f, 37.f, 50.f}, Tilt{-30.f, 200.f, 170.f},
                                           Tilt{0.f, -75.f, 90.f}, Tilt{60.f, 0.f, 0.f}),
                         paramnames::printed);

// The throttle override stays on from before the freeze until after the release. The car thus
// stands still against full throttle, and drives off again without any new input.
TEST_F(CarTest, FreezeAllAndKinematicStopDeadAndReleaseLetsItDrive) {
    VehicleController& car = spawn();
    Rigidbody& rb = *car.rigidbody();
    reach(car, 25.f);
    car.overrideInput({.throttle = 1.f});
    rb.setConstraints(RigidbodyConstraints::FreezeAll);
    rb.setKinematic(true);
    // One step lets the freeze take hold before the pose is recorded; from then on position and
    // rotation must stay exactly equal, with no tolerance.
    run(kStep);
    const Vec3 held = car.transform().position();
    const Quat heldRotation = car.transform().rotation();
    run(2.f);
    EXPECT_EQ(car.transform().position(), held);
    EXPECT_EQ(car.transform().rotation(), heldRotation);
    EXPECT_EQ(car.speed, 0.f);
    rb.setConstraints(RigidbodyConstraints::None);
    rb.setKinematic(false);
    run(2.f);
    car.clearInputOverride();
    EXPECT_GT(car.speed, 10.f);
    EXPECT_GT(car.transform().position().z, held.z + 3.f);
}

// Each drag must cut the coasting distance by more than 15 percent against the one before: after
// 10 m the next car has to stop short of 8.5 m. The huge first value lets the first car pass.
TEST_F(CarTest, SpeedModeDragsCoastVisiblyDifferently) {
    float previous = 1e9f;
    float x = -30.f;
    for (float drag : {1.f, 1.5f, 3.f}) {
        VehicleController& car = spawn(sedanDefinition(), {x, 0.f, 0.f});
        x += 10.f;
        reach(car, 20.f);
        // Set after reach, so that all three cars get up to speed under the same drag and differ
        // just in how they slow down.
        car.rigidbody()->setDrag(drag);
        const float from = car.transform().position().z;
        run(4.f);  // no input: it coasts
        const float coasted = car.transform().position().z - from;
        EXPECT_LT(coasted, previous * 0.85f) << "drag " << drag;
        // Shows that the drag did the slowing and not a brake applied by the controller when there
        // is no input.
        EXPECT_EQ(car.brakeInput, 0.f);
        previous = coasted;
        engine.destroy(car.entity());
    }
}

TEST_F(CarTest, HeadlightsShowAndHide) {
    VehicleController& car = spawn();
    Entity* lights = car.lowBeamHeadlights();
    ASSERT_NE(lights, nullptr);
    EXPECT_FALSE(lights->activeSelf());
    car.setLowBeamHeadlights(true);
    EXPECT_TRUE(lights->activeInHierarchy());
    car.lowBeamHeadLightsOn = false;  // the flag alone takes effect in the next frame
    run(kStep);
    EXPECT_FALSE(lights->activeInHierarchy());
}

// Volume and pitch are checked after every one of 200 steps, or 4 seconds, so a brief overshoot is
// caught as well. The last check is needed because a sound stuck at its minimum would stay in
// range too.
TEST_F(CarTest, EngineSoundStaysInItsVolumeRange) {
    VehicleController& car = spawn();
    car.minEngineSoundVolume = 0.f;
    car.maxEngineSoundVolume = 0.6f;  // what a level sets from the stored sound volume
    float idle = 0.f, loudest = 0.f;
    run(0.5f);
    idle = car.engineSoundVolume;
    car.overrideInput({.throttle = 1.f});
    for (int i = 0; i < 200; ++i) {
        run(kStep);
        EXPECT_GE(car.engineSoundVolume, car.minEngineSoundVolume);
        EXPECT_LE(car.engineSoundVolume, car.maxEngineSoundVolume);
        EXPECT_GE(car.engineSoundPitch, car.minEngineSoundPitch);
        EXPECT_LE(car.engineSoundPitch, car.maxEngineSoundPitch);
        loudest = std::max(loudest, car.engineSoundVolume);
    }
    EXPECT_NEAR(idle, car.minEngineSoundVolume, 0.01f);
    EXPECT_GT(loudest, 0.4f);
}

// Models 0 and 2 stand for a front and a rear wheel. The poses are read after drive returns with
// no further frame, so the front wheel is still turned although the input override is gone.
TEST_F(CarTest, WheelModelsFollowTheSuspensionSpinAndSteer) {
    VehicleController& car = spawn();
    Entity* front = car.wheelModel(0);
    Entity* rear = car.wheelModel(2);
    ASSERT_TRUE(front && rear);
    // The lot's top face is at y = 0, so a wheel resting on it has its centre one radius up.
    EXPECT_NEAR(front->transform().position().y, car.wheels[0].radius, 0.02f);
    const Quat rearBefore = rear->transform().localRotation();
    drive(car, {.throttle = 0.5f, .steer = 1.f}, 0.5f);
    const Vec3 frontAxle = front->transform().rotation() * kRight;
    const Vec3 carRight = car.transform().right();
    // A dot product below 0.95 means the axle has turned more than about 18 degrees from the car's
    // right.
    EXPECT_LT(glm::dot(frontAxle, carRight), 0.95f);  // steered
    const Quat rearAfter = rear->transform().localRotation();
    // The absolute value is needed because q and -q are the same rotation. Below 0.999 the two
    // differ by more than about 5 degrees.
    EXPECT_LT(std::fabs(glm::dot(rearBefore, rearAfter)), 0.999f);  // spun
    const Vec3 rearAxle = rear->transform().rotation() * kRight;
    // Spinning about the axle leaves the axle's direction alone, so this holds however far the
    // wheel has rolled.
    EXPECT_GT(std::fabs(glm::dot(rearAxle, carRight)), 0.999f);  // rear wheels do not steer
}

}  // namespace
}  // namespace vehicle_test
