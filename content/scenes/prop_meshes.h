#pragma once
// Procedural meshes the samples (and the test drive's looks) are made of: a car body with
// its cabin, windows and lamps, a wheel, a traffic cone, a bollard; and the helper that
// places one of them in a scene.

#include <memory>

#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace content {

/// A car body about size (width, height, length), the ground at y = -height/2, nose +Z.
/// Parts are tinted: body white (the material colour shows), glass dark, lamps bright.
std::shared_ptr<engine::Mesh> carBodyMesh(const engine::Vec3& size = {1.8f, 1.3f, 4.2f});
/// A wheel turning about X: tyre with a lighter rim.
std::shared_ptr<engine::Mesh> wheelMesh(float radius = 0.36f, float width = 0.26f);
/// A traffic cone with a white band, standing on y = 0.
std::shared_ptr<engine::Mesh> trafficConeMesh(float height = 0.75f);
/// A parking bollard standing on y = 0.
std::shared_ptr<engine::Mesh> bollardMesh(float height = 0.9f);

/// A mesh built by value, shared.
std::shared_ptr<engine::Mesh> share(engine::Mesh mesh);
/// An entity under parent (the scene's root when null) at local, drawing mesh with mat.
engine::Entity& drawable(engine::Scene& scene, engine::Entity* parent, const char* name,
                         std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> mat,
                         const engine::Vec3& local, bool castShadows = true);

}  // namespace content
