// Driving: the sedan settles, accelerates, turns both ways, brakes, reverses, and reports
// its speed as the body's velocity magnitude times 3.6.

#include "car_fixture.h"
#include "tests/param_names.h"

namespace vehicle_test {
namespace {

// Puts a spawned sedan through short manoeuvres by overriding its input, stepping the physics and
// reading back its state. The car starts facing +z with +x on its right. Its speed is a magnitude
// in km/h and never shows which way it rolls, so tests use the sign of forwardSpeed, or direction
// as 1 or -1, to tell ahead from reverse. Most bounds are loose, so that retuning the car does not
// break them.
TEST_F(CarTest, SedanSettlesOnItsFourWheels) {
    VehicleController& car = spawn();
    ASSERT_TRUE(car.isDrivable());
    run(1.f);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(car.wheelOnGround(i)) << "wheel " << i;
    EXPECT_LT(car.speed, 0.5f);
    const Vec3 up = car.transform().up();
    // Allows a lean of about 2.6 degrees.
    EXPECT_GT(up.y, 0.999f);
}

TEST_F(CarTest, ThrottleAcceleratesStraightAhead) {
    VehicleController& car = spawn();
    float last = car.speed;
    for (int second = 0; second < 3; ++second) {
        drive(car, {.throttle = 1.f}, 1.f);
        // Each second has to add more than 5 km/h to the speed at the end of the one before, so a
        // car that stops gaining fails.
        EXPECT_GT(car.speed, last + 5.f) << "second " << second;
        last = car.speed;
    }
    EXPECT_GT(car.forwardSpeed, 0.f);
    EXPECT_GT(car.transform().position().z, 10.f);
    EXPECT_NEAR(car.transform().position().x, 0.f, 0.2f);
    EXPECT_NEAR(headingOf(car.entity()), 0.f, 1.f);
}

class TurnTest : public CarTest, public ::testing::WithParamInterface<float> {};

TEST_P(TurnTest, SteeringTurnsTheCarThatWay) {
    const float steer = GetParam();
    VehicleController& car = spawn();
    drive(car, {.throttle = 0.4f, .steer = steer}, 1.5f);
    // Multiplying by the steer value of 1 or -1 mirrors a left turn onto a right one: a heading of
    // -60 with steer -1 becomes 60, so the same bounds serve both.
    const float heading = headingOf(car.entity()) * steer;  // right is +x, positive heading
    EXPECT_GT(heading, 30.f);
    // Keeps the turn short of a half circle, where a heading could change sign.
    EXPECT_LT(heading, 150.f);
    EXPECT_GT(car.transform().position().x * steer, 1.f);
    EXPECT_GT(car.currentSteerAngle * steer, 10.f);
}

INSTANTIATE_TEST_SUITE_P(BothWays, TurnTest, ::testing::Values(1.f, -1.f),
                         [](const auto& c) { return c.param > 0 ? "right" : "left"; });

TEST_F(CarTest, SteeringLimitNarrowsWithSpeed) {
    VehicleController& car = spawn();
    drive(car, {.throttle = 0.2f, .steer = 1.f}, 1.f);
    const float slow = car.currentSteerAngle;
    // The identity rotation (w comes first) points the car along +z again after the slow turn.
    car.transform().setRotation(Quat(1.f, 0.f, 0.f, 0.f));
    reach(car, 45.f);
    drive(car, {.steer = 1.f}, 0.5f);
    // The same full steer input must now give at least 10 degrees less, yet no less than the
    // high-speed limit.
    EXPECT_LT(car.currentSteerAngle, slow - 10.f);
    EXPECT_GE(car.currentSteerAngle, car.highspeedsteerAngle - 0.1f);
}

TEST_F(CarTest, BrakePedalStopsTheCarAndHoldsIt) {
    VehicleController& car = spawn();
    reach(car, 30.f);
    drive(car, {.brake = 1.f}, 3.f);
    EXPECT_LT(car.speed, 0.3f);
    const float stoppedAt = car.transform().position().z;
    drive(car, {.brake = 1.f}, 1.f);  // the pedal never reverses
    EXPECT_NEAR(car.transform().position().z, stoppedAt, 0.05f);
    EXPECT_EQ(car.direction, 1);
}

TEST_F(CarTest, BackThrottleBrakesThenReverses) {
    VehicleController& car = spawn();
    reach(car, 25.f);
    car.overrideInput({.throttle = -1.f});
    run(kStep);
    EXPECT_GT(car.brakeInput, 0.f);  // still rolling ahead: it brakes
    EXPECT_EQ(car.engineTorque, 0.f);
    // Runs until the car stops rolling ahead; the 500 steps keep a car that never stops from
    // hanging the test.
    for (int i = 0; i < 500 && car.forwardSpeed > 0.f; ++i) run(kStep);
    // Marks the turning point, so the distance backed up does not include the braking distance.
    // The override set above is still in force for the next two seconds.
    const float z = car.transform().position().z;
    run(2.f);
    car.clearInputOverride();
    EXPECT_EQ(car.direction, -1);
    EXPECT_LT(car.forwardSpeed, -5.f);
    EXPECT_LT(car.transform().position().z, z - 2.f);
    EXPECT_LE(car.speed, car.maxReverseSpeed + 1.f);
}

TEST_F(CarTest, ForwardThrottleAfterReversingDrivesAheadAgain) {
    VehicleController& car = spawn();
    drive(car, {.throttle = -1.f}, 2.f);
    ASSERT_LT(car.forwardSpeed, -3.f);
    // Includes the time to brake out of reverse before the car can pull ahead.
    drive(car, {.throttle = 1.f}, 4.f);
    EXPECT_EQ(car.direction, 1);
    EXPECT_GT(car.forwardSpeed, 5.f);
}

// Checks, at every physics step, the speed the controller reads against the body.
class SpeedCheck : public Component {
  public:
    VehicleController* car = nullptr;
    int steps = 0;
    float worst = 0.f;

  protected:
    void onFixedStep() override {
        // Without a car the call returns before counting. The first counted step is skipped as
        // well.
        if (!car || steps++ == 0) return;  // the controller reads first in each step
        const float expected = glm::length(car->rigidbody()->velocity()) * 3.6f;
        // Keeps the largest error, so one check at the end covers the whole run.
        worst = std::max(worst, std::fabs(expected - car->speed));
    }
};

TEST_F(CarTest, SpeedIsVelocityMagnitudeTimesThreePointSix) {
    VehicleController& car = spawn();
    auto& check = car.entity().addComponent<SpeedCheck>();
    check.car = &car;
    // Cornering and then reversing cover motion where the magnitude differs from the forward
    // speed.
    drive(car, {.throttle = 1.f, .steer = 0.5f}, 3.f);
    drive(car, {.throttle = -1.f}, 4.f);
    // Shows that the check really ran; with no steps, worst would be 0 and pass.
    EXPECT_GT(check.steps, 300);
    EXPECT_LT(check.worst, 1e-3f);
}

TEST_F(CarTest, EngineOffGivesNoTorque) {
    VehicleController& car = spawn();
    car.killEngine();
    drive(car, {.throttle = 1.f}, 2.f);
    // The throttle is held all the time, so zero torque comes from the engine being off.
    EXPECT_EQ(car.engineTorque, 0.f);
    EXPECT_LT(car.speed, 0.3f);
    EXPECT_EQ(car.engineSoundVolume, 0.f);
    car.startEngine();
    drive(car, {.throttle = 1.f}, 2.f);
    EXPECT_GT(car.speed, 10.f);
}

TEST_F(CarTest, NeutralSelectionCoasts) {
    VehicleController& car = spawn();
    car.setGearSelection(vehicle::GearSelection::Neutral);
    drive(car, {.throttle = 1.f}, 1.f);
    EXPECT_EQ(car.engineTorque, 0.f);
    EXPECT_LT(car.speed, 0.3f);
}

TEST_F(CarTest, CarFacingAnyWayDrivesAlongItsNose) {
    // A heading of 90 degrees points the nose along +x. The car starts at x = 20, so passing 25
    // means more than 5 units of travel.
    VehicleController& car = spawn(sedanDefinition(), {20.f, 0.f, 0.f}, 90.f);
    drive(car, {.throttle = 1.f}, 2.f);
    EXPECT_GT(car.transform().position().x, 25.f);
    EXPECT_NEAR(car.transform().position().z, 0.f, 0.3f);
}

TEST_F(CarTest, HandbrakeSlowsTheCarFarMoreThanCoasting) {
    VehicleController& held = spawn(sedanDefinition(), {-5.f, 0.f, 0.f});
    VehicleController& coasting = spawn(sedanDefinition(), {5.f, 0.f, 0.f});
    held.overrideInput({.throttle = 1.f});
    coasting.overrideInput({.throttle = 1.f});
    // Both cars get the same input, so watching one is enough to bring the pair to a matching
    // speed.
    for (int i = 0; i < 500 && held.speed < 25.f; ++i) run(kStep);
    held.overrideInput({.handbrake = true});
    // An empty override means no pedals at all; clearing it would hand the car back to the
    // driver's controls.
    coasting.overrideInput({});
    run(1.5f);
    EXPECT_LT(held.speed, coasting.speed - 10.f);
    EXPECT_EQ(held.brakeInput, 0.f);  // the pedal was not used
    run(3.f);
    EXPECT_LT(held.speed, 0.5f);
}

}  // namespace
}  // namespace vehicle_test
