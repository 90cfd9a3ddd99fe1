/*
 * Assembles a car from boxes and cylinders whose proportions all follow from the roster entry's
 * size. The wheel radius comes first, because the height of the body, and through it the cabin,
 * lamps and doors, is measured from it. Each part is an entity placed relative to the root, and
 * the returned model points at those a caller may want to recolour, switch or swing.
 */
#include "content/menu/car_model.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"

namespace content {
namespace {

using engine::Vec3;
using engine::Vec4;

constexpr Vec4 kTyreColor{0.08f, 0.08f, 0.09f, 1.f};
constexpr Vec4 kLampColor{1.f, 0.96f, 0.82f, 1.f};

engine::Entity& part(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                     const Vec3& position) {
    engine::Entity& e = scene.createEntity(name, &parent);
    e.transform().setLocalPosition(position);
    return e;
}

// Moves the mesh into shared ownership, so that several renderers can draw the same geometry, as
// the four wheels and both lamps do.
std::shared_ptr<const engine::Mesh> shared(engine::Mesh mesh) {
    return std::make_shared<const engine::Mesh>(std::move(mesh));
}

void addMesh(engine::Entity& e, std::shared_ptr<const engine::Mesh> mesh,
             std::shared_ptr<engine::Material> material) {
    e.addComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

// Makes a new material on each call, so repainting one car leaves the others as they are.
std::shared_ptr<engine::Material> material(const Vec4& color, const std::string& name) {
    auto m = std::make_shared<engine::Material>("Standard", color);
    m->name = name;
    return m;
}

// The meshes and materials the four wheels of a car share.
struct WheelLook {
    float radius;
    std::shared_ptr<const engine::Mesh> tyreMesh, rimMesh;
    std::shared_ptr<engine::Material> tyre, rim;
};

// A wheel: the tyre, and its rim as a thinner, smaller disc on the outer side.
void buildWheel(engine::Scene& scene, engine::Entity& root, const std::string& name, const Vec3& at,
                float outward, const WheelLook& look) {
    engine::Entity& wheel = part(scene, name, root, at);
    wheel.transform().setLocalEulerAngles({0.f, 0.f, 90.f});  // the cylinder's axis across
    addMesh(wheel, look.tyreMesh, look.tyre);
    // The disc is a child of the turned wheel, so its offset runs along the wheel's own y, which
    // is the axle.
    engine::Entity& disc = part(scene, "Rim", wheel, {0.f, outward * look.radius * 0.4f, 0.f});
    addMesh(disc, look.rimMesh, look.rim);
}

}  // namespace

CarModel buildCarModel(engine::Scene& scene, const CarSpec& car, const std::string& name,
                       engine::Entity* parent) {
    // The entity pointers in the model are plain ones and do not keep the entities alive.
    CarModel model;
    const Vec3 s = car.size;
    const float wheelRadius = std::clamp(s.y * 0.24f, 0.28f, 0.5f);
    engine::Entity& root = scene.createEntity(name, parent);
    model.root = &root;
    model.bodyMaterial = material(car.bodyColor, name + " body");
    model.rimMaterial = material(car.rimColor, name + " rims");

    // Lower body from just above the wheel centres; the cabin on its rear two thirds.
    const float bodyHeight = s.y * 0.45f;
    // A car 1.4 high has wheels of radius 0.336, so its body runs from 0.302 to 0.932 and the
    // cabin takes the remaining 0.468.
    const float bodyBottom = wheelRadius * 0.9f;
    engine::Entity& body = part(scene, "Body", root, {0.f, bodyBottom + bodyHeight / 2, 0.f});
    addMesh(body, shared(engine::shapes::box({s.x, bodyHeight, s.z})), model.bodyMaterial);
    // The floor of 0.2 keeps a cabin on very low cars; below a height of about 0.82 the model
    // therefore stands taller than its size says.
    const float cabinHeight = std::max(s.y - bodyBottom - bodyHeight, 0.2f);
    engine::Entity& cabin =
        part(scene, "Cabin", root, {0.f, bodyBottom + bodyHeight + cabinHeight / 2, -s.z * 0.08f});
    addMesh(cabin, shared(engine::shapes::box({s.x * 0.9f, cabinHeight, s.z * 0.55f})),
            material(car.cabinColor, name + " cabin"));

    const WheelLook wheels{
        wheelRadius, shared(engine::shapes::cylinder(wheelRadius, wheelRadius * 0.75f, 18)),
        shared(engine::shapes::cylinder(wheelRadius * 0.62f, wheelRadius * 0.05f, 14)),
        material(kTyreColor, name + " tyres"), model.rimMaterial};
    // Both axle offsets shrink with the radius, so bigger wheels move inwards and stay under the
    // body's ends.
    const float axleX = s.x / 2 - wheelRadius * 0.3f;
    const float axleZ = s.z / 2 - wheelRadius * 1.6f;
    buildWheel(scene, root, "WheelFL", {-axleX, wheelRadius, axleZ}, -1.f, wheels);
    buildWheel(scene, root, "WheelFR", {axleX, wheelRadius, axleZ}, 1.f, wheels);
    buildWheel(scene, root, "WheelRL", {-axleX, wheelRadius, -axleZ}, -1.f, wheels);
    buildWheel(scene, root, "WheelRR", {axleX, wheelRadius, -axleZ}, 1.f, wheels);

    engine::Entity& lights =
        part(scene, "Lights", root, {0.f, bodyBottom + bodyHeight * 0.6f, s.z / 2});
    const auto lamp = material(kLampColor, name + " lamps");
    const auto lampMesh = shared(engine::shapes::box({s.x * 0.18f, bodyHeight * 0.22f, 0.05f}));
    for (float side : {-1.f, 1.f}) {
        engine::Entity& l =
            part(scene, side < 0 ? "LampL" : "LampR", lights, {side * s.x * 0.32f, 0.f, 0.f});
        addMesh(l, lampMesh, lamp);
    }
    // Hiding the group hides both lamps at once, so callers switch this one entity and not the
    // lamps.
    lights.setActive(false);
    model.lights = &lights;

    // Door pivots at the front edge of the cabin, on either side.
    const float hingeZ = -s.z * 0.08f + s.z * 0.55f / 2;
    // The hinge repeats the cabin's offset (-0.08) and length (0.55) from above, so change them
    // together. For a length of 4.3 it lies at -0.344 + 1.1825 = 0.8385.
    model.leftDoor =
        &part(scene, "LeftDoor", root, {-s.x / 2, bodyBottom + bodyHeight / 2, hingeZ});
    model.rightDoor =
        &part(scene, "RightDoor", root, {s.x / 2, bodyBottom + bodyHeight / 2, hingeZ});
    return model;
}

}  // namespace content
