/*
 * Returns a scene builder that captures its own copy of the name, so it can run later.
 */
#include "content/scenes/placeholder_scene.h"

#include "engine/core/log.h"

namespace content {

engine::SceneBuilder placeholderScene(std::string name) {
    return [name](engine::Scene& scene) {
        scene.createEntity(name);
        engine::Log::info("The scene " + name + " has no content yet");
    };
}

}  // namespace content
