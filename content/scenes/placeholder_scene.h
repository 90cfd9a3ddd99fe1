#pragma once
// A scene whose content is not built yet: one root object named after the scene.

#include <string>

#include "engine/core/scene.h"

namespace content {

engine::SceneBuilder placeholderScene(std::string name);

}  // namespace content
