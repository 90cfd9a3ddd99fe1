#pragma once
// A headless engine on a simulated clock, stepped frame by frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace enginetest {

class EngineFixture : public ::testing::Test {
  protected:
    std::vector<std::string> log;  // before the engine: its teardown still writes here
    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>();
    engine::Engine engine{{clock, 0.02f}};

    /// Runs one frame that is dt seconds of real time long.
    void frame(double dt = 1.0 / 60) {
        clock->advance(dt);
        engine.runFrame();
    }
    void runFor(double seconds, double dt = 1.0 / 60) {
        const int n = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < n; ++i) frame(dt);
    }
    engine::Scene& loadEmptyScene(const std::string& name = "Test") {
        engine.setBuildList({{0, name, [](engine::Scene&) {}}});
        engine.loadSceneNow(name);
        return *engine.activeScene();
    }
};

/// Records each lifecycle callback as "name:callback" into a shared list.
class Recorder : public engine::Component {
  public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    int updates = 0;

  protected:
    void onCreate() override { log_.push_back(name_ + ":create"); }
    void onEnable() override { log_.push_back(name_ + ":enable"); }
    void onStart() override { log_.push_back(name_ + ":start"); }
    void onFixedStep() override { log_.push_back(name_ + ":fixed"); }
    void onUpdate() override {
        ++updates;
        log_.push_back(name_ + ":update");
    }
    void onLateUpdate() override { log_.push_back(name_ + ":late"); }
    void onDisable() override { log_.push_back(name_ + ":disable"); }
    void onDestroy() override { log_.push_back(name_ + ":destroy"); }

  private:
    std::vector<std::string>& log_;
    std::string name_;
};

}  // namespace enginetest
