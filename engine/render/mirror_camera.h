#pragma once
// Where a planar mirror's camera stands: the main camera's pose reflected across a plane.

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"

namespace engine {

/// Places mirror at main's position, forward and up reflected across plane's local xz plane,
/// and gives it that plane (its mirrorPlane).
void placeMirroredCamera(const Camera& main, const Transform& plane, Camera& mirror);

/// Whether a mesh's box placed by model rises more than 2 cm in front of a mirror's plane: a
/// painted line or the floor itself, lying on the mirror, coincides with its own image (which
/// it hides), and what lies behind the mirror is hidden by it.
bool showsInMirror(const Bounds& local, const Mat4& model, const Vec4& mirrorPlane);

}  // namespace engine
