// Bad car definitions are rejected with a clear log line; nothing crashes.

#include <functional>

#include "car_fixture.h"
#include "engine/core/log.h"
#include "tests/param_names.h"

namespace vehicle_test {
namespace {

// One way to break a sound car. The name serves as the car's name in the log and as the test's
// suffix, spoil changes a fresh sedan definition in one place, and reason is the text expected
// after "is rejected: ".
struct BadCar {
    const char* name;
    std::function<void(content::CarDefinition&)> spoil;
    const char* reason;
};

// GoogleTest finds this through the parameter's namespace, so it has to stay in the same namespace
// as BadCar; otherwise a failure prints the raw bytes of the struct.
void PrintTo(const BadCar& c, std::ostream* out) {
    *out << c.name;
}

class BadCarTest : public CarTest, public ::testing::WithParamInterface<BadCar> {};

// Checks the rejection from three sides: the blueprint tests false, the log gives the reason, and
// instantiating the result leaves no object tagged Player.
TEST_P(BadCarTest, TemplateIsRejectedWithTheReason) {
    const BadCar& c = GetParam();
    content::CarDefinition def = sedanDefinition();
    def.name = c.name;
    c.spoil(def);
    // The capture has to be open before the blueprint is built, as that call writes the line
    // looked for below.
    LogCapture log;
    const Blueprint bp = content::buildCarBlueprint(def);
    EXPECT_FALSE(bp);
    EXPECT_TRUE(log.contains(std::string("Car template ") + c.name + " is rejected: " + c.reason))
        << c.name;
    engine.instantiate(bp);  // an empty template builds an empty object
    run(0.2f);
    EXPECT_EQ(engine.findWithTag("Player"), nullptr);
}

// GoogleTest accepts letters, digits and underscores here and needs unique names, so a row called
// "No Wheels" would not do.
std::string badName(const ::testing::TestParamInfo<BadCar>& info) {
    return info.param.name;
}

// Wheels are counted from 0 in the message: spoiling wheels[2] must give "wheel 2", not "wheel 3".
INSTANTIATE_TEST_SUITE_P(
    Definitions, BadCarTest,
    ::testing::Values(BadCar{"NoWheels",
                             [](content::CarDefinition& d) { d.vehicle.wheels.clear(); },
                             "it has no wheels"},
                      BadCar{"ZeroMass", [](content::CarDefinition& d) { d.mass = 0.f; },
                             "its mass must be above 0"},
                      BadCar{"NegativeMass", [](content::CarDefinition& d) { d.mass = -10.f; },
                             "its mass must be above 0"},
                      BadCar{"FlatWheel",
                             [](content::CarDefinition& d) { d.vehicle.wheels[2].radius = 0.f; },
                             "wheel 2 needs a radius above 0"},
                      BadCar{"NoBody", [](content::CarDefinition& d) { d.bodySize.y = 0.f; },
                             "its body size must be above 0"}),
    badName);

// Adds the controller straight to an entity, without buildCarBlueprint, so the rejection checked
// here is the controller's own, logged while addComponent runs.
TEST_F(CarTest, HandBuiltCarWithoutWheelsStaysParked) {
    Entity& e = scene().createEntity("Kart");
    e.setTag("Player");
    e.transform().setPosition({0.f, 1.f, 0.f});
    e.addComponent<Rigidbody>(RigidbodyDef{.mass = 300.f});
    e.addComponent<BoxCollider>(BoxColliderDef{.size = {1.f, 0.5f, 2.f}});
    LogCapture log;
    auto& car = e.addComponent<VehicleController>();
    EXPECT_TRUE(log.contains("VehicleController on /Kart is rejected: the car has no wheels"));
    // Full throttle for a second makes the standstill mean something: without input a working car
    // would stay near z = 0 too.
    car.overrideInput({.throttle = 1.f});
    run(1.f);
    EXPECT_TRUE(car.isRejected());
    EXPECT_FALSE(car.isDrivable());
    EXPECT_EQ(car.engineTorque, 0.f);
    EXPECT_NEAR(e.transform().position().z, 0.f, 0.01f);
}

// The vehicle settings are the sedan's valid ones, so the missing Rigidbody is what gets the car
// rejected.
TEST_F(CarTest, CarWithoutRigidbodyIsRejected) {
    content::CarDefinition def = sedanDefinition();
    Entity& e = scene().createEntity("Shell");
    LogCapture log;
    e.addComponent<VehicleController>(def.vehicle);
    EXPECT_TRUE(log.contains("is rejected: the car has no Rigidbody"));
    run(0.2f);
}

// A wheel's model is for show: with an empty model name the car must still pass 5 km/h within a
// second, and wheelModel gives null for that wheel, which callers have to expect.
TEST_F(CarTest, WheelWithoutAModelStillDrives) {
    content::CarDefinition def = sedanDefinition();
    def.vehicle.wheels[1].model = "";
    Entity& car = engine.instantiate(content::buildCarBlueprint(def));
    auto* c = car.getComponent<VehicleController>();
    run(0.5f);
    drive(*c, {.throttle = 1.f}, 1.f);
    EXPECT_GT(c->speed, 5.f);
    EXPECT_EQ(c->wheelModel(1), nullptr);
}

}  // namespace
}  // namespace vehicle_test
