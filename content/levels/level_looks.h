#pragma once
// The meshes levels are drawn with, made from the kinds' sizes and colours: each obstacle,
// marking and decoration is one vertex-coloured mesh drawn with one shared white material.

#include <memory>

#include "content/levels/level_data.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"

namespace content {

/// The white material every level mesh is drawn with (their colours are in the vertices).
std::shared_ptr<engine::Material> levelMaterial();
/// The asphalt or concrete of the ground, and the grass around it.
std::shared_ptr<engine::Material> groundMaterial(const std::string& ground);
std::shared_ptr<engine::Material> grassMaterial();

/// The obstacle's look in its own space: base at y = 0, length along +z. Parked cars are
/// built from the roster's car models instead (nullptr here).
std::shared_ptr<engine::Mesh> obstacleMesh(const Obstacle& obstacle);
/// Adds the painted marking (in the level's space) to b.
void addMarking(engine::MeshBuilder& b, const Marking& marking);
/// Adds the painted bay outline and its fill (in the bay's own space) to b.
void addBayPaint(engine::MeshBuilder& b, const ParkingBay& bay);
/// Adds the decoration (in the level's space) to b.
void addDecoration(engine::MeshBuilder& b, const Decoration& decoration);

}  // namespace content
