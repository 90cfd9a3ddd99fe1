#pragma once
// Where a planar mirror's camera stands: the main camera's pose reflected across a plane.

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

/// Places mirror at main's position, forward and up reflected across plane's local xz plane.
void placeMirroredCamera(const Camera& main, const Transform& plane, Camera& mirror);

}  // namespace engine
