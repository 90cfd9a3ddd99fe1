#pragma once
// Procedural meshes, centred on the origin, Y up. Triangles face outwards.

#include "engine/render/mesh.h"

namespace engine::shapes {

/// A box of the given size (x width, y height, z length).
Mesh box(const Vec3& size = Vec3(1.f));
/// A cylinder along Y: radius, height, segments around (at least 3), capped at both ends.
Mesh cylinder(float radius = 0.5f, float height = 1.f, int segments = 24);
/// A flat rectangle in the XZ plane facing +Y, in segments × segments cells (large
/// grounds draw faster on software renderers in cells of 10 m or so); uv runs 0..uvRepeat
/// across it.
Mesh plane(float width = 10.f, float length = 10.f, float uvRepeat = 1.f, int segments = 1);
/// A cone along Y, base at -height/2, tip at +height/2.
Mesh cone(float radius = 0.5f, float height = 1.f, int segments = 24);
/// A low-poly sphere (lamps, the dancing figures' heads).
Mesh sphere(float radius = 0.5f, int rings = 8, int segments = 16);

}  // namespace engine::shapes
