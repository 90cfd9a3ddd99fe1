/*
 * Assembles prop meshes by merging coloured primitives in a MeshBuilder, and offers two helpers
 * that put a mesh into a scene. Colours are stored per part, so a prop in several colours needs
 * only one material. The car body and wheel are centred on their origin, while the cone and
 * bollard stand on y = 0, which matters when placing them.
 */
#include "content/scenes/prop_meshes.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"

namespace content {

using engine::MeshBuilder;
using engine::Vec3;
using engine::Vec4;
namespace shapes = engine::shapes;

std::shared_ptr<engine::Mesh> carBodyMesh(const Vec3& s) {
    MeshBuilder b;
    const Vec4 paint(1.f), glass(0.12f, 0.16f, 0.22f, 1.f), dark(0.15f, 0.15f, 0.16f, 1.f);
    const Vec4 head(1.f, 0.97f, 0.8f, 1.f), tail(0.9f, 0.1f, 0.08f, 1.f);
    const float base = -s.y * 0.5f;
    const float lower = s.y * 0.45f;
    // Lower body, a bumper strip and the cabin.
    b.add(shapes::box({s.x, lower, s.z}), Vec3(0.f, base + 0.18f + lower * 0.5f, 0.f), Vec3(0.f),
          Vec3(1.f), paint);
    b.add(shapes::box({s.x * 1.01f, 0.12f, s.z * 1.01f}), Vec3(0.f, base + 0.24f, 0.f), Vec3(0.f),
          Vec3(1.f), dark);
    // The cabin takes the height left above the lower body and the 0.18 of ground clearance. For
    // s.y = 1.4 the lower body spans -0.52 to 0.11 and the cabin is 0.59 high, ending at 0.70,
    // half the full height. A height below about 0.33 would make this negative.
    const float cabinH = s.y - lower - 0.18f;
    const float cabinY = base + 0.18f + lower + cabinH * 0.5f;
    // Along z the cabin spans -0.06 ± 0.25 of the length, so -0.31 to 0.19, and its half width is
    // 0.43. The window offsets below repeat these numbers and must change with them.
    b.add(shapes::box({s.x * 0.86f, cabinH, s.z * 0.5f}), Vec3(0.f, cabinY, -s.z * 0.06f),
          Vec3(0.f), Vec3(1.f), paint);
    // Windows slightly proud of the cabin.
    b.add(shapes::box({s.x * 0.80f, cabinH * 0.7f, 0.02f}),
          Vec3(0.f, cabinY + 0.02f, s.z * 0.19f + 0.01f), Vec3(0.f), Vec3(1.f), glass);
    b.add(shapes::box({s.x * 0.80f, cabinH * 0.65f, 0.02f}),
          Vec3(0.f, cabinY + 0.02f, -s.z * 0.31f - 0.01f), Vec3(0.f), Vec3(1.f), glass);
    for (float side : {-1.f, 1.f})
        b.add(shapes::box({0.02f, cabinH * 0.62f, s.z * 0.42f}),
              Vec3(side * (s.x * 0.43f + 0.01f), cabinY + 0.03f, -s.z * 0.06f), Vec3(0.f),
              Vec3(1.f), glass);
    // Lamps.
    const float lampY = base + 0.18f + lower * 0.65f;
    // The front of the car is +z. Each lamp is 0.04 deep and centred 0.01 beyond the body's end,
    // so 0.03 of it stands out.
    for (float side : {-1.f, 1.f}) {
        b.add(shapes::box({0.34f, 0.12f, 0.04f}),
              Vec3(side * s.x * 0.33f, lampY, s.z * 0.5f + 0.01f), Vec3(0.f), Vec3(1.f), head);
        b.add(shapes::box({0.34f, 0.1f, 0.04f}),
              Vec3(side * s.x * 0.33f, lampY, -s.z * 0.5f - 0.01f), Vec3(0.f), Vec3(1.f), tail);
    }
    return b.build();
}

std::shared_ptr<engine::Mesh> wheelMesh(float radius, float width) {
    MeshBuilder b;
    // The cylinder's axis is Y; turned onto X.
    b.add(shapes::cylinder(radius, width, 20), Vec3(0.f), Vec3(0.f, 0.f, 90.f), Vec3(1.f),
          Vec4(0.08f, 0.08f, 0.09f, 1.f));
    for (float side : {-1.f, 1.f}) {
        // The hub is centred on the tyre's end face, so half its thickness, 0.01, shows. The spoke
        // reaches 0.027 out and therefore stays visible in front of it.
        b.add(shapes::cylinder(radius * 0.6f, 0.02f, 12), Vec3(side * width * 0.5f, 0.f, 0.f),
              Vec3(0.f, 0.f, 90.f), Vec3(1.f), Vec4(0.75f, 0.76f, 0.78f, 1.f));
        // A spoke so that turning shows.
        b.add(shapes::box({0.03f, radius * 1.1f, radius * 0.18f}),
              Vec3(side * (width * 0.5f + 0.012f), 0.f, 0.f), Vec3(0.f), Vec3(1.f),
              Vec4(0.35f, 0.36f, 0.38f, 1.f));
    }
    return b.build();
}

std::shared_ptr<engine::Mesh> trafficConeMesh(float h) {
    MeshBuilder b;
    const Vec4 orange(1.f, 0.42f, 0.08f, 1.f), white(0.95f, 0.95f, 0.95f, 1.f);
    b.add(shapes::box({h * 0.55f, 0.04f, h * 0.55f}), Vec3(0.f, 0.02f, 0.f), Vec3(0.f), Vec3(1.f),
          orange);
    // The cone starts on top of the 0.04 base plate, so the whole prop is h + 0.04 high.
    b.add(shapes::cone(h * 0.22f, h, 16), Vec3(0.f, h * 0.5f + 0.04f, 0.f), Vec3(0.f), Vec3(1.f),
          orange);
    // The band must be wider than the cone at its lower edge. For h = 1 that edge is at y = 0.48,
    // where the cone's radius is 0.22 * 0.56 = 0.123, against 0.135 for the band.
    b.add(shapes::cylinder(h * 0.135f, h * 0.14f, 16), Vec3(0.f, h * 0.55f, 0.f), Vec3(0.f),
          Vec3(1.f), white);
    return b.build();
}

std::shared_ptr<engine::Mesh> bollardMesh(float h) {
    MeshBuilder b;
    b.add(shapes::cylinder(0.09f, h, 14), Vec3(0.f, h * 0.5f, 0.f), Vec3(0.f), Vec3(1.f),
          Vec4(0.95f, 0.8f, 0.1f, 1.f));
    // Slightly wider than the post, 0.095 against 0.09, so that the ring isn't hidden inside it.
    // Only the heights follow h.
    b.add(shapes::cylinder(0.095f, 0.1f, 14), Vec3(0.f, h * 0.75f, 0.f), Vec3(0.f), Vec3(1.f),
          Vec4(0.1f, 0.1f, 0.1f, 1.f));
    return b.build();
}

std::shared_ptr<engine::Mesh> share(engine::Mesh mesh) {
    return std::make_shared<engine::Mesh>(std::move(mesh));
}

// The position is relative to the parent when there is one. The mesh and material pointers are
// taken by value, so a caller that keeps its own can pass them again and share them between
// entities.
engine::Entity& drawable(engine::Scene& scene, engine::Entity* parent, const char* name,
                         std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> mat,
                         const Vec3& local, bool castShadows) {
    engine::Entity& e = scene.createEntity(name, parent);
    e.transform().setLocalPosition(local);
    e.addComponent<engine::MeshRenderer>(std::move(mesh), std::move(mat)).castShadows = castShadows;
    return e;
}

}  // namespace content
