#pragma once
// SceneLooks: gives scenes whose builders lay out only their logic the meshes and lights
// they are drawn with, as each loads (the test drive, until its builder calls
// dressTestDrive itself; dressing twice changes nothing).

#include "engine/core/engine_module.h"

namespace content {

class SceneLooks : public engine::EngineModule {
  public:
    void sceneLoaded(engine::Engine& engine, engine::Scene& scene) override;
};

}  // namespace content
