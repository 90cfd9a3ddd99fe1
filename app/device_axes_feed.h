#pragma once
// DeviceAxesFeed: hands the engine's input to the car package once a frame, after the input
// step: the keyboard's or controller's driving axes and the tilt. In the window and in
// headless scripts (whose `key` and `pad` lines fill the same input); not in the headless
// autopilot, which sets the car package's axes itself.

#include "engine/core/engine_module.h"

namespace app {

class DeviceAxesFeed : public engine::EngineModule {
  public:
    void pollInput(engine::Engine& engine) override;
};

}  // namespace app
