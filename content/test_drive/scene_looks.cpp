/*
 * Filters scene loads by name and dresses only the test drive, inside a build scope; other scenes
 * pass untouched.
 */
#include "content/test_drive/scene_looks.h"

#include "content/test_drive/test_drive_looks.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace content {

void SceneLooks::sceneLoaded(engine::Engine& engine, engine::Scene& scene) {
    if (scene.name() != "TestDrive") return;
    engine::Engine::BuildScope building(engine);
    dressTestDrive(scene);
}

}  // namespace content
