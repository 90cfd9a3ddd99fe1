// The console's car commands and the scripted run in the test-drive scene.

#include <fstream>
#include <sstream>

#include "car_fixture.h"
#include "content/test_drive/test_drive_probe.h"
#include "content/test_drive/test_drive_scene.h"
#include "engine/console/console.h"
#include "engine/console/core_commands.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "vehicle/vehicle_console.h"

namespace vehicle_test {
namespace {

// Feeds text lines to a console and judges them by the returned result, the car's motion, the
// captured log and the scene's probe. The fixture ties a simulated clock, an engine and a context
// together, so simulated time passes when a command or a test asks the context for frames and at
// no other moment. A test loads a scene first, because the car commands look the car up by tag in
// the running scene. The last test plays a whole script file through the same path.
class ScriptContext : public ConsoleContext {
  public:
    ScriptContext(Engine& e, std::shared_ptr<SimulatedClock> c)
        : engine_(e), clock_(std::move(c)) {}
    Engine& engine() override { return engine_; }
    void runFor(double seconds) override {
        // Rounds up to whole frames: 0.05 s at 50 fps is 2.5, so 3 frames run. The small
        // subtraction keeps a product such as 100.0000000001 from costing an extra frame.
        runFrames(static_cast<int>(std::ceil(seconds * fps_ - 1e-6)));
    }
    void runFrames(int frames) override {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the frame runs, so that frame sees the full 1/fps as elapsed
            // time.
            clock_->advance(1.0 / fps_);
            engine_.runFrame();
        }
    }
    double framesPerSecond() const override { return fps_; }
    void setFramesPerSecond(double fps) override { fps_ = fps; }
    LogCapture& log() override { return log_; }

  private:
    Engine& engine_;
    std::shared_ptr<SimulatedClock> clock_;
    double fps_ = 50.0;
    LogCapture log_;
};

class ConsoleTest : public ::testing::Test {
  protected:
    // Layers and vehicle settings outlive a test, so they go back to defaults here. The build list
    // has to be in place before a test can run "scene TestDrive".
    ConsoleTest() {
        PhysicsLayers::reset();
        vehicle::VehicleSettings::instance() = {};
        engine.setBuildList({content::testDriveSceneEntry()});
        addCoreCommands(console);
        vehicle::addVehicleCommands(console);
    }
    CommandResult run(const std::string& line) { return console.execute(ctx, line); }
    void expectOk(const std::string& line) {
        const CommandResult r = run(line);
        EXPECT_TRUE(r.ok) << line << ": " << r.message;
    }
    // Valid only while a scene with the tagged player and its probe is loaded. It searches again
    // on each call, so no reference is kept across a scene change.
    content::TestDriveProbe& probe() {
        return *engine.findWithTag("Player")->getComponent<content::TestDriveProbe>();
    }

    // Declaration order matters: the engine takes the clock, and the context takes both.
    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
    Engine engine{{clock, kStep}};
    ScriptContext ctx{engine, clock};
    Console console;
};

TEST_F(ConsoleTest, DriveHoldsTheInputsForTheSimulatedTime) {
    expectOk("scene TestDrive");
    Entity* car = engine.findWithTag("Player");
    ASSERT_NE(car, nullptr);
    const double t0 = engine.time().time;
    const CommandResult r = run("car drive 0.5 0 0 2");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_NE(r.message.find("km/h"), std::string::npos);
    EXPECT_NEAR(engine.time().time - t0, 2.0, 1e-6);
    EXPECT_GT(car->transform().position().z, 3.f);
    auto* controller = car->getComponent<VehicleController>();
    // Taken after the two driven seconds, so the last check measures the coasting alone.
    const float z = car->transform().position().z;
    ctx.runFor(1.0);  // the inputs are released after the command
    EXPECT_EQ(controller->throttleInput, 0.f);
    EXPECT_GT(car->transform().position().z, z);  // it coasts on
}

TEST_F(ConsoleTest, BadCarCommandsFailWithTheUsage) {
    expectOk("scene TestDrive");
    // These cover a missing or unknown subcommand, too few arguments, a first value above 1, a
    // negative third value, text in place of numbers and a missing tag.
    for (const char* line : {"car", "car fly", "car drive 1 0 0", "car drive 2 0 0 1",
                             "car drive 1 0 -1 1", "car drive a b c d", "car touch"}) {
        const CommandResult r = run(line);
        EXPECT_FALSE(r.ok) << line;
        EXPECT_NE(r.message.find("usage: car"), std::string::npos) << line << ": " << r.message;
    }
    // A well-formed command with an unknown tag names the tag instead of giving the usage text.
    const CommandResult none = run("car touch NoSuchTag");
    EXPECT_FALSE(none.ok);
    EXPECT_NE(none.message.find("no object tagged NoSuchTag"), std::string::npos);
}

TEST_F(ConsoleTest, WithoutACarTheCommandsSaySo) {
    engine.setBuildList({{0, "Empty", {}}});
    expectOk("scene Empty");
    const CommandResult r = run("car drive 1 0 0 1");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("no car tagged Player"), std::string::npos);
}

TEST_F(ConsoleTest, TouchMakesOneCollisionWithTheNearestTaggedObject) {
    expectOk("scene TestDrive");
    expectOk("car touch isfailed");
    EXPECT_EQ(probe().collisionEnters, 0);  // it happens at the next physics step
    ctx.runFrames(1);
    EXPECT_EQ(probe().collisionEnters, 1);
    EXPECT_EQ(probe().lastCollision, "CrateLeft");  // the nearest of the three crates
    // Two more seconds show that the contact is not entered again.
    ctx.runFor(2.0);
    EXPECT_EQ(probe().collisionEnters, 1);
    EXPECT_TRUE(ctx.log().contains("TestDrive: collision entered CrateLeft (isfailed)"));
}

TEST_F(ConsoleTest, TouchMakesOneTriggerEntry) {
    expectOk("scene TestDrive");
    expectOk("car touch Comple");
    ctx.runFor(1.0);
    EXPECT_EQ(probe().triggerEnters, 1);
    EXPECT_EQ(probe().lastTrigger, "ParkingSpot");
    EXPECT_EQ(probe().collisionEnters, 0);
}

TEST_F(ConsoleTest, ScriptedTestDriveRunPasses) {
    // The path starts at the source directory, so the test does not depend on where it is run
    // from.
    std::ifstream file(std::string(PARKADE_SOURCE_DIR) + "/tests/scripts/test_drive.pks");
    ASSERT_TRUE(file) << "tests/scripts/test_drive.pks";
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        // Blank lines and remarks in the script would go to the console too, so it has to accept
        // them. A failed line does not stop the run.
        const CommandResult r = run(line);
        EXPECT_TRUE(r.ok) << "line " << number << ": " << line << "\n  " << r.message;
    }
    // Without this, an empty script would pass.
    EXPECT_GT(number, 5);
}

}  // namespace
}  // namespace vehicle_test
