#pragma once
// PhysicsModule: steps the physics world of every loaded scene at each fixed step.
// Scenes with physics need it installed once on the engine (install is idempotent).

#include "engine/core/engine_module.h"

namespace engine {

class PhysicsModule : public EngineModule {
  public:
    /// The engine's physics module, added if it has none yet. Not from inside a frame's
    /// module hooks (the module list must not grow while it is walked).
    static PhysicsModule& install(Engine& engine);

    void fixedStep(Engine& engine, float dt) override;
};

}  // namespace engine
