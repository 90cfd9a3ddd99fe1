// Where the driver's input comes from (settings and flags), the on-screen controls, the
// dashboard gear button and the chase camera.

#include "car_fixture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "tests/param_names.h"
#include "vehicle/chase_camera.h"
#include "vehicle/dashboard_gear_button.h"
#include "vehicle/driver_input_reader.h"
#include "vehicle/mobile_button.h"
#include "vehicle/steering_wheel_control.h"

namespace vehicle_test {
namespace {

using vehicle::ControllerType;
using vehicle::MobileButton;
using vehicle::MobileButtonRole;
using vehicle::SteeringWheelControl;
using vehicle::VehicleSettings;

// Checks how stored settings, device axes and on-screen controls combine into one driver input,
// and how that input reaches a car. The fixture puts four pedal and arrow buttons and a wheel into
// the scene; tests press them with pointer calls and read the sum through readDriverInput, which
// is handed none of them. Settings and device axes are shared objects, so a test sets the ones it
// depends on before it reads. The later tests use a spawned car to follow the input, the gear
// lever and the camera through simulated time.
class ControlsTest : public CarTest {
  protected:
    ControlsTest() {
        auto add = [&](const char* name, MobileButtonRole role) -> MobileButton& {
            return scene().createEntity(name).addComponent<MobileButton>(role);
        };
        gas = &add("Gas", MobileButtonRole::Gas);
        brake = &add("Brake", MobileButtonRole::Brake);
        left = &add("Left", MobileButtonRole::Left);
        right = &add("Right", MobileButtonRole::Right);
        Entity& w = scene().createEntity("Wheel");
        w.addComponent<RectTransform>().place({0.5f, 0.5f}, {200.f, 200.f});
        wheel = &w.addComponent<SteeringWheelControl>();
    }
    // Turns the on-screen wheel clockwise by `degrees` with a finger on its rim.
    void turnWheel(float degrees) {
        // The finger starts at the top of the wheel, and a falling angle moves it clockwise.
        const Vec2 c = wheel->entity().getComponent<RectTransform>()->canvasRect().center();
        auto at = [&](float a) {
            return c + 80.f * Vec2(std::cos(glm::radians(a)), std::sin(glm::radians(a)));
        };
        wheel->pointerDown(at(90.f));
        // Steps of 10 degrees let the wheel add up turns beyond half a circle. A single jump of
        // 400 degrees would land on the same point as one of 40.
        for (float a = 0.f; a < degrees; a += 10.f) wheel->pointerDrag(at(90.f - a));
        // Covers what the loop leaves over: for 135 degrees the loop ends at 130 and this adds the
        // last 5.
        wheel->pointerDrag(at(90.f - degrees));
    }
    MobileButton *gas, *brake, *left, *right;
    SteeringWheelControl* wheel;
};

// A desktop drives with the keys or a controller whatever steering method is stored, and
// the on-screen controls add to them (mouse or touch screen); tilt there is the keys.
TEST_F(ControlsTest, KeyboardTypeReadsTheDeviceAxesPlusTheOnScreenControls) {
    auto& axes = vehicle::DeviceAxes::instance();
    auto& s = VehicleSettings::instance();
    s.controllerType = ControllerType::Keyboard;
    axes.vertical = -0.5f;
    axes.horizontal = 0.25f;
    axes.handbrake = true;
    DriverInput in = vehicle::readDriverInput();
    EXPECT_FLOAT_EQ(in.throttle, -0.5f);
    EXPECT_FLOAT_EQ(in.steer, 0.25f);
    EXPECT_TRUE(in.handbrake);
    gas->pointerDown({});
    turnWheel(90.f);
    in = vehicle::readDriverInput();
    // The gas button adds 1 to the axis: -0.5 + 1 = 0.5.
    EXPECT_FLOAT_EQ(in.throttle, 0.5f);
    // The wheel has 270 degrees to full lock, so 90 degrees adds a third to the axis value of
    // 0.25.
    EXPECT_NEAR(in.steer, 0.25f + 90.f / 270.f, 1e-4f);
    // The wheel is still held at 90 degrees, but with its flag off it no longer counts.
    s.useSteeringWheel = false;
    s.useAccelerometer = true;
    axes.tilt = 0.3f;
    EXPECT_FLOAT_EQ(vehicle::readDriverInput().steer, 0.25f);
    axes.tiltFromAccelerometer = true;  // a laptop or tablet with a real one
    EXPECT_FLOAT_EQ(vehicle::readDriverInput().steer, 0.25f + 0.3f * s.tiltSensitivity);
}

// One row of the steering table: the two flags and the steer value they should give.
struct SteerCase {
    const char* name;
    bool wheelFlag;
    bool tiltFlag;
    float expected;  // with the wheel at a third right, tilt 0.2 right, the left button held
};

// GoogleTest calls this to print a parameter; without it a failure would show the struct's raw
// bytes.
void PrintTo(const SteerCase& c, std::ostream* out) {
    *out << c.name;
}

// ControlsTest already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class SteerSourceTest : public ControlsTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteerSourceTest, MobileSteeringComesFromTheFlaggedSource) {
    const SteerCase& c = GetParam();
    auto& s = VehicleSettings::instance();
    s.controllerType = ControllerType::Mobile;
    s.useSteeringWheel = c.wheelFlag;
    s.useAccelerometer = c.tiltFlag;
    vehicle::DeviceAxes::instance().tilt = 0.2f;
    // The three sources are active together with different values (a third right, 0.4 right, full
    // left), so a wrong source or a sum of them shows up in the result.
    turnWheel(90.f);
    left->pointerDown({});
    EXPECT_NEAR(vehicle::readDriverInput().steer, c.expected, 1e-4f) << c.name;
}

std::string steerName(const ::testing::TestParamInfo<SteerCase>& info) {
    return info.param.name;
}

// Tilt goes before the wheel when both flags are set, and the buttons steer only when neither is.
// The expected 0.4 is twice the tilt of 0.2, a factor the test does not set itself, so these rows
// follow the default sensitivity.
INSTANTIATE_TEST_SUITE_P(Flags, SteerSourceTest,
                         ::testing::Values(SteerCase{"Wheel", true, false, 90.f / 270.f},
                                           SteerCase{"Tilt", false, true, 0.4f},
                                           SteerCase{"TiltWinsOverWheel", true, true, 0.4f},
                                           SteerCase{"Buttons", false, false, -1.f}),
                         steerName);

// Throttle is gas minus brake: both pedals together give 0, and the brake alone gives -1, the same
// as pulling the axis back.
TEST_F(ControlsTest, MobilePedalsGiveThrottle) {
    VehicleSettings::instance().controllerType = ControllerType::Mobile;
    EXPECT_FLOAT_EQ(vehicle::readDriverInput().throttle, 0.f);
    gas->pointerDown({});
    EXPECT_FLOAT_EQ(vehicle::readDriverInput().throttle, 1.f);
    brake->pointerDown({});
    EXPECT_FLOAT_EQ(vehicle::readDriverInput().throttle, 0.f);
    gas->pointerUp({}, true);
    EXPECT_FLOAT_EQ(vehicle::readDriverInput().throttle, -1.f);
    // The brake is still held down here, so the 0 that follows comes from this flag and not from a
    // release.
    brake->interactable = false;  // a greyed-out button counts for nothing
    EXPECT_FLOAT_EQ(vehicle::readDriverInput().throttle, 0.f);
}

TEST_F(ControlsTest, SteeringWheelInputIsZeroUntouchedReturnsToCentreAndClampsAtFullLock) {
    EXPECT_EQ(wheel->input(), 0.f);
    turnWheel(135.f);
    // 135 of 270 degrees is half lock.
    EXPECT_NEAR(wheel->input(), 0.5f, 1e-4f);
    wheel->pointerUp({}, true);
    EXPECT_EQ(wheel->input(), 0.f);  // at once, while the wheel is still seen turning back
    EXPECT_GT(wheel->wheelAngle(), 0.f);
    // A quarter of a second has to be enough to unwind 135 degrees. The next turn then starts from
    // the centre and not from a leftover angle.
    run(0.25f);
    EXPECT_EQ(wheel->wheelAngle(), 0.f);
    // 400 degrees is past the 270 of full lock, so the input stops at 1.
    turnWheel(400.f);
    EXPECT_FLOAT_EQ(wheel->input(), 1.f);
}

// No input override is set, so the car has to fetch its input from the controls by itself.
TEST_F(ControlsTest, MobileCarDrivesFromTheOnScreenControls) {
    VehicleSettings::instance().controllerType = ControllerType::Mobile;
    VehicleController& car = spawn();
    gas->pointerDown({});
    turnWheel(135.f);
    run(1.5f);
    EXPECT_GT(car.speed, 10.f);
    EXPECT_GT(headingOf(car.entity()), 20.f);
}

TEST_F(ControlsTest, GearButtonSelectsFromItsSlider) {
    VehicleController& car = spawn();
    Entity& ui = scene().createEntity("Gear");
    auto& slider = ui.addComponent<Slider>();
    slider.maxValue = 2.f;
    slider.wholeNumbers = true;
    Entity& buttonEntity = scene().createEntity("GearButton");
    // The button's slider is assigned while the entity is inactive, so it is already there when
    // the entity is activated.
    buttonEntity.setActive(false);
    auto& button = buttonEntity.addComponent<vehicle::DashboardGearButton>();
    button.gearSlider = &slider;
    buttonEntity.setActive(true);
    // Lever positions run from 0 to 2 in whole steps; 0 selects Drive and 2 Reverse.
    slider.setValue(2.f);  // moving the lever applies it
    EXPECT_EQ(car.gearSelection, vehicle::GearSelection::Reverse);
    drive(car, {.throttle = 1.f}, 2.f);
    EXPECT_LT(car.forwardSpeed, -3.f);
    // This setter does not report a change, so the gear stays in Reverse until changeGear reads
    // the lever.
    slider.setValueWithoutNotify(0.f);  // what the revive does: set the lever, change gear
    button.changeGear();
    EXPECT_EQ(car.gearSelection, vehicle::GearSelection::Drive);
    EXPECT_EQ(car.currentGear, 0);
    // Longer than the reverse run, because the car first has to lose its backward speed.
    drive(car, {.throttle = 1.f}, 4.f);
    EXPECT_GT(car.forwardSpeed, 3.f);
}

TEST_F(CarTest, ChaseCameraEndsUpBehindTheCarAndStopsWhenSwitchedOff) {
    VehicleController& car = spawn();
    // The camera is not given a car, so the tag has to be set for it to find one.
    car.entity().setTag("Player");
    Entity& cam = scene().createEntity("Camera");
    auto& chase = cam.addComponent<vehicle::ChaseCamera>();
    // A turn at full lock leaves the car at an angle, so a camera that merely kept a fixed world
    // offset would fail.
    drive(car, {.throttle = 0.5f, .steer = 1.f}, 2.f);
    run(3.f);  // let it settle behind the parked car
    const Vec3 behind = car.transform().position() - car.transform().forward() * chase.distance;
    EXPECT_NEAR(cam.transform().position().x, behind.x, 0.3f);
    EXPECT_NEAR(cam.transform().position().z, behind.z, 0.3f);
    EXPECT_NEAR(cam.transform().position().y, car.transform().position().y + chase.height, 0.1f);
    const Vec3 look = cam.transform().forward();
    const Vec3 toCar = glm::normalize(car.transform().position() - cam.transform().position());
    // A dot product of 0.95 allows about 18 degrees between the view direction and the car.
    EXPECT_GT(glm::dot(look, toCar), 0.95f);
    chase.setEnabled(false);
    const Vec3 parked = cam.transform().position();
    drive(car, {.throttle = 1.f}, 1.f);
    // The comparison is exact, so even a slight follow after switching off would fail.
    EXPECT_EQ(cam.transform().position(), parked);
}

}  // namespace
}  // namespace vehicle_test
