// The speed caps and the gear curves made from the maximum speed.

#include "car_fixture.h"
#include "tests/param_names.h"

namespace vehicle_test {
namespace {

TEST_F(CarTest, CapAtTwentyGivesNoTorqueAboveItAndDoesNotBrake) {
    // Two identical cars side by side at the same speed: one capped with the throttle held,
    // one coasting. Above the cap they must slow down alike.
    VehicleController& capped = spawn(sedanDefinition(), {-5.f, 0.f, 0.f});
    VehicleController& coasting = spawn(sedanDefinition(), {5.f, 0.f, 0.f});
    capped.overrideInput({.throttle = 1.f});
    coasting.overrideInput({.throttle = 1.f});
    for (int i = 0; i < 1000 && capped.speed < 40.f; ++i) run(kStep);
    ASSERT_GE(capped.speed, 40.f);
    ASSERT_NEAR(coasting.speed, capped.speed, 0.5f);
    capped.changeSpeed20();
    coasting.overrideInput({});
    int stepsAbove = 0;
    for (int i = 0; i < 100; ++i) {
        run(kStep);
        if (capped.speed <= 20.f) break;
        ++stepsAbove;
        EXPECT_EQ(capped.engineTorque, 0.f) << "at " << capped.speed << " km/h";
        EXPECT_EQ(capped.brakeInput, 0.f);
        EXPECT_NEAR(capped.speed, coasting.speed, 0.3f);
    }
    EXPECT_EQ(stepsAbove, 100);  // with the car's own light drag it stays above 20 for 2 s
    // With the level's drag it falls to the cap and then holds it under throttle.
    capped.rigidbody()->setDrag(1.f);
    run(6.f);
    EXPECT_NEAR(capped.speed, 20.f, 1.5f);
    EXPECT_GT(capped.engineTorque, 0.f);
}

struct CapCase {
    void (VehicleController::*cap)();
    float kmh;
};

void PrintTo(const CapCase& c, std::ostream* os) {
    *os << "cap " << c.kmh << " km/h";
}

class CapTest : public CarTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(CapTest, CapSetsTheMaximumAndTheGearsFollowAtTheNextStep) {
    const CapCase c = GetParam();
    VehicleController& car = spawn();
    const float original = car.maxspeed;
    ASSERT_FLOAT_EQ(car.orgMaxSpeed, original);
    (car.*c.cap)();
    EXPECT_FLOAT_EQ(car.maxspeed, c.kmh);
    EXPECT_FLOAT_EQ(car.orgMaxSpeed, original);  // not before the next physics step
    EXPECT_FLOAT_EQ(car.gearbox().gears().back().maxSpeed, original);
    run(kStep);
    EXPECT_FLOAT_EQ(car.orgMaxSpeed, c.kmh);
    EXPECT_FLOAT_EQ(car.gearbox().gears().back().maxSpeed, c.kmh);
    EXPECT_EQ(car.gearbox().gears().size(), std::size_t(car.totalGears));
}

INSTANTIATE_TEST_SUITE_P(Caps, CapTest,
                         ::testing::Values(CapCase{&VehicleController::changeSpeed20, 20.f},
                                           CapCase{&VehicleController::changeSpeed30, 30.f},
                                           CapCase{&VehicleController::changeSpeed50, 50.f}),
                         paramnames::printed);

TEST_F(CarTest, HandMadeGearsStayWhenAutomaticCurvesAreOff) {
    VehicleController& car = spawn();
    car.autoGenerateGearCurves = false;
    car.changeSpeed30();
    run(0.2f);
    EXPECT_FLOAT_EQ(car.orgMaxSpeed, 60.f);
    EXPECT_FLOAT_EQ(car.gearbox().gears().back().maxSpeed, 60.f);
}

TEST_F(CarTest, CappedCarTopsOutAtTheCap) {
    VehicleController& car = spawn();
    car.changeSpeed30();
    drive(car, {.throttle = 1.f}, 12.f);
    EXPECT_NEAR(car.speed, 30.f, 1.5f);
}

TEST_F(CarTest, GearsGoUpWithSpeedAndBackDownWhenBraking) {
    VehicleController& car = spawn();
    EXPECT_EQ(car.currentGear, 0);
    reach(car, 50.f);
    EXPECT_EQ(car.currentGear, 3);
    drive(car, {.brake = 1.f}, 4.f);
    EXPECT_EQ(car.currentGear, 0);
}

}  // namespace
}  // namespace vehicle_test
