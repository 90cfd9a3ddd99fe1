#pragma once
// DeviceAxesFeed: hands the engine's input to the car package once a frame, after the input
// step: the keyboard's or controller's driving axes and the tilt. Only in the window
// (headless runs and tests set the car package's axes themselves).

#include "engine/core/engine_module.h"

namespace app {

class DeviceAxesFeed : public engine::EngineModule {
  public:
    void pollInput(engine::Engine& engine) override;
};

}  // namespace app
