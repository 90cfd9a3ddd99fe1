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

void addMesh(engine::Entity& e, engine::Mesh mesh, std::shared_ptr<engine::Material> material) {
    e.addComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(std::move(mesh)),
                                         std::move(material));
}

std::shared_ptr<engine::Material> material(const Vec4& color, const std::string& name) {
    auto m = std::make_shared<engine::Material>("Standard", color);
    m->name = name;
    return m;
}

// A wheel: the tyre, and its rim as a thinner, smaller disc on the outer side.
void buildWheel(engine::Scene& scene, engine::Entity& root, const std::string& name, const Vec3& at,
                float radius, float outward, const std::shared_ptr<engine::Material>& tyre,
                const std::shared_ptr<engine::Material>& rim) {
    engine::Entity& wheel = part(scene, name, root, at);
    wheel.transform().setLocalEulerAngles({0.f, 0.f, 90.f});  // the cylinder's axis across
    addMesh(wheel, engine::shapes::cylinder(radius, radius * 0.75f, 18), tyre);
    engine::Entity& disc = part(scene, "Rim", wheel, {0.f, outward * radius * 0.4f, 0.f});
    addMesh(disc, engine::shapes::cylinder(radius * 0.62f, radius * 0.05f, 14), rim);
}

}  // namespace

CarModel buildCarModel(engine::Scene& scene, const CarSpec& car, const std::string& name,
                       engine::Entity* parent) {
    CarModel model;
    const Vec3 s = car.size;
    const float wheelRadius = std::clamp(s.y * 0.24f, 0.28f, 0.5f);
    engine::Entity& root = scene.createEntity(name, parent);
    model.root = &root;
    model.bodyMaterial = material(car.bodyColor, name + " body");
    model.rimMaterial = material(car.rimColor, name + " rims");

    // Lower body from just above the wheel centres; the cabin on its rear two thirds.
    const float bodyHeight = s.y * 0.45f;
    const float bodyBottom = wheelRadius * 0.9f;
    engine::Entity& body = part(scene, "Body", root, {0.f, bodyBottom + bodyHeight / 2, 0.f});
    addMesh(body, engine::shapes::box({s.x, bodyHeight, s.z}), model.bodyMaterial);
    const float cabinHeight = std::max(s.y - bodyBottom - bodyHeight, 0.2f);
    engine::Entity& cabin =
        part(scene, "Cabin", root, {0.f, bodyBottom + bodyHeight + cabinHeight / 2, -s.z * 0.08f});
    addMesh(cabin, engine::shapes::box({s.x * 0.9f, cabinHeight, s.z * 0.55f}),
            material(car.cabinColor, name + " cabin"));

    const auto tyre = material(kTyreColor, name + " tyres");
    const float axleX = s.x / 2 - wheelRadius * 0.3f;
    const float axleZ = s.z / 2 - wheelRadius * 1.6f;
    buildWheel(scene, root, "WheelFL", {-axleX, wheelRadius, axleZ}, wheelRadius, -1.f, tyre,
               model.rimMaterial);
    buildWheel(scene, root, "WheelFR", {axleX, wheelRadius, axleZ}, wheelRadius, 1.f, tyre,
               model.rimMaterial);
    buildWheel(scene, root, "WheelRL", {-axleX, wheelRadius, -axleZ}, wheelRadius, -1.f, tyre,
               model.rimMaterial);
    buildWheel(scene, root, "WheelRR", {axleX, wheelRadius, -axleZ}, wheelRadius, 1.f, tyre,
               model.rimMaterial);

    engine::Entity& lights =
        part(scene, "Lights", root, {0.f, bodyBottom + bodyHeight * 0.6f, s.z / 2});
    const auto lamp = material(kLampColor, name + " lamps");
    for (float side : {-1.f, 1.f}) {
        engine::Entity& l =
            part(scene, side < 0 ? "LampL" : "LampR", lights, {side * s.x * 0.32f, 0.f, 0.f});
        addMesh(l, engine::shapes::box({s.x * 0.18f, bodyHeight * 0.22f, 0.05f}), lamp);
    }
    lights.setActive(false);
    model.lights = &lights;

    // Door pivots at the front edge of the cabin, on either side.
    const float hingeZ = -s.z * 0.08f + s.z * 0.55f / 2;
    model.leftDoor =
        &part(scene, "LeftDoor", root, {-s.x / 2, bodyBottom + bodyHeight / 2, hingeZ});
    model.rightDoor =
        &part(scene, "RightDoor", root, {s.x / 2, bodyBottom + bodyHeight / 2, hingeZ});
    return model;
}

}  // namespace content
