/*
 * Forwards the engine's fixed step to the physics worlds of the loaded scenes, and keeps a second
 * install from adding another module that would step them twice.
 */
#include "engine/physics/physics_module.h"

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace engine {

PhysicsModule& PhysicsModule::install(Engine& engine) {
    if (auto* existing = engine.module<PhysicsModule>()) return *existing;
    return engine.addModule(std::make_unique<PhysicsModule>());
}

void PhysicsModule::fixedStep(Engine& engine, float dt) {
    for (Scene* scene : engine.loadedScenes())
        if (auto* world = scene->findExtension<PhysicsWorld>()) world->step(dt);
}

}  // namespace engine
