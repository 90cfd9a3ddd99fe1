// Gear and torque curve generation, shifting, and the drive logic's table.

#include <gtest/gtest.h>

#include "tests/param_names.h"
#include "vehicle/drive_logic.h"
#include "vehicle/gearbox.h"

namespace vehicle_test {
namespace {

using namespace vehicle;

// Checks the drivetrain arithmetic on plain values, with no scene, physics or clock. A torque
// curve interpolates between keys, a gearbox builds its gears from a top speed and a count and
// then picks one for a speed, and computeDrive turns driver input into drive, brake and direction.
// The current gear and direction are passed in as arguments, so a caller has to keep them from one
// step to the next.
TEST(TorqueCurveTest, InterpolatesBetweenKeysAndIsFlatBeyond) {
    const TorqueCurve c({{10.f, 0.5f}, {0.f, 1.f}, {20.f, 0.f}});  // unsorted on purpose
    EXPECT_FLOAT_EQ(c.evaluate(-5.f), 1.f);
    EXPECT_FLOAT_EQ(c.evaluate(5.f), 0.75f);
    EXPECT_FLOAT_EQ(c.evaluate(15.f), 0.25f);
    EXPECT_FLOAT_EQ(c.evaluate(99.f), 0.f);
    EXPECT_FLOAT_EQ(TorqueCurve().evaluate(3.f), 0.f);
}

TEST(GearboxTest, GearsSpreadUpToTheMaximumWithFallingRatios) {
    Gearbox box;
    // The gears split the range evenly, so the tops are 15, 30, 45 and 60, and 20 is already past
    // first gear.
    box.generate(60.f, 4);
    ASSERT_EQ(box.gears().size(), 4u);
    EXPECT_FLOAT_EQ(box.gears().back().maxSpeed, 60.f);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_GT(box.gears()[i].maxSpeed, box.gears()[i - 1].maxSpeed);
        EXPECT_LT(box.gears()[i].maxRatio, box.gears()[i - 1].maxRatio);
    }
    EXPECT_FLOAT_EQ(box.torqueFactor(0, 0.f), 1.f);
    EXPECT_LT(box.torqueFactor(0, 20.f), box.torqueFactor(0, 5.f));       // past first gear's top
    EXPECT_FLOAT_EQ(box.torqueFactor(3, 60.f), box.gears()[3].maxRatio);  // top gear to the end
    // A gear index beyond the last gives no torque.
    EXPECT_EQ(box.torqueFactor(7, 10.f), 0.f);
}

TEST(GearboxTest, ShiftsUpPastATopSpeedAndDownWithHysteresis) {
    Gearbox box;
    box.generate(40.f, 4);  // tops at 10, 20, 30, 40
    EXPECT_EQ(box.gearFor(5.f, 0), 0);
    EXPECT_EQ(box.gearFor(10.5f, 0), 1);
    // One call can climb several gears: 35 is past the tops at 10, 20 and 30.
    EXPECT_EQ(box.gearFor(35.f, 0), 3);
    // Shifting down from second needs a speed below 8, which is 80 % of 10. The gap between 8 and
    // 10 keeps a car at a steady speed near 10 from shifting back and forth.
    EXPECT_EQ(box.gearFor(9.f, 1), 1);  // above 80 % of first gear's top: stays
    EXPECT_EQ(box.gearFor(7.f, 1), 0);
    EXPECT_EQ(box.gearFor(0.f, 3), 0);
}

TEST(GearboxTest, BadSettingsAreClamped) {
    Gearbox box;
    // A negative top speed becomes 1 and zero gears become one, so the list is never empty here.
    box.generate(-5.f, 0);
    ASSERT_EQ(box.gears().size(), 1u);
    EXPECT_FLOAT_EQ(box.gears()[0].maxSpeed, 1.f);
    // Generating again replaces the earlier gears, and the count stops at 8.
    box.generate(100.f, 50);
    EXPECT_EQ(box.gears().size(), 8u);
}

// The speed is negative when rolling back, and direction is the value from before the call. The
// wanted result lists drive, brake and the new direction.
struct DriveCase {
    const char* name;
    DriverInput in;
    float forwardSpeed;
    GearSelection gear;
    int direction;
    DriveCommand want;
};

void PrintTo(const DriveCase& c, std::ostream* out) {
    *out << c.name;
}

class DriveLogicTest : public ::testing::TestWithParam<DriveCase> {};

TEST_P(DriveLogicTest, InputBecomesDriveBrakeAndDirection) {
    const DriveCase& c = GetParam();
    const DriveCommand got = computeDrive(c.in, c.forwardSpeed, c.gear, c.direction);
    // Drive carries no sign of its own: backing up at 0.7 is a drive of 0.7 with direction -1.
    EXPECT_FLOAT_EQ(got.drive, c.want.drive) << c.name;
    EXPECT_FLOAT_EQ(got.brake, c.want.brake) << c.name;
    EXPECT_EQ(got.direction, c.want.direction) << c.name;
}

// Test names may hold only letters, digits and underscores and must differ, so the names in the
// table have to keep to that.
std::string caseName(const ::testing::TestParamInfo<DriveCase>& info) {
    return info.param.name;
}

using G = GearSelection;
// Throttle against the rolling direction brakes until the car has nearly stopped, then drives. Gas
// at -8 brakes and keeps direction -1, while gas at -1 drives and turns it to 1. No row has drive
// and brake together: a brake pedal of 0.4 cuts full gas to 0. With Reverse selected the direction
// is -1 even while the car still rolls ahead at 10.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveLogicTest,
    ::testing::Values(
        DriveCase{"GasAhead", {.throttle = 1.f}, 10.f, G::Drive, 1, {1.f, 0.f, 1}},
        DriveCase{"GasWhileRollingBack", {.throttle = 0.5f}, -8.f, G::Drive, -1, {0.f, 0.5f, -1}},
        DriveCase{
            "GasNearlyStoppedBackwards", {.throttle = 1.f}, -1.f, G::Drive, -1, {1.f, 0.f, 1}},
        DriveCase{"BackWhileRollingAhead", {.throttle = -1.f}, 20.f, G::Drive, 1, {0.f, 1.f, 1}},
        DriveCase{"BackWhenStopped", {.throttle = -0.7f}, 0.5f, G::Drive, 1, {0.7f, 0.f, -1}},
        DriveCase{"NoInputKeepsDirection", {}, -3.f, G::Drive, -1, {0.f, 0.f, -1}},
        DriveCase{
            "PedalCutsDrive", {.throttle = 1.f, .brake = 0.4f}, 5.f, G::Drive, 1, {0.f, 0.4f, 1}},
        DriveCase{"ReverseGearGasBacksUp", {.throttle = 1.f}, 0.f, G::Reverse, 1, {1.f, 0.f, -1}},
        DriveCase{"ReverseGearGasWhileRollingAhead",
                  {.throttle = 1.f},
                  10.f,
                  G::Reverse,
                  1,
                  {0.f, 1.f, -1}},
        DriveCase{
            "ReverseGearBackBrakes", {.throttle = -1.f}, -5.f, G::Reverse, -1, {0.f, 1.f, -1}},
        DriveCase{"NeutralNeverDrives", {.throttle = 1.f}, 0.f, G::Neutral, 1, {0.f, 0.f, 1}},
        DriveCase{"NeutralBackBrakes", {.throttle = -0.5f}, 4.f, G::Neutral, 1, {0.f, 0.5f, 1}},
        DriveCase{"OutOfRangeIsClamped",
                  {.throttle = 7.f, .brake = -2.f},
                  0.f,
                  G::Drive,
                  1,
                  {1.f, 0.f, 1}}),
    caseName);

}  // namespace
}  // namespace vehicle_test
