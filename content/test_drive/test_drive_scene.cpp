/*
 * Lays out the test drive: static blocks, animated props, the car, then the on-screen controls and
 * the camera rig. Order matters at the end, since the rig takes both the car and the steering
 * wheel that the controls return. Nothing here draws the blocks; they are colliders with names and
 * tags that other code looks up.
 */
#include "content/test_drive/test_drive_scene.h"

#include "content/cars/car_builder.h"
#include "content/gameplay/camera_rig.h"
#include "content/gameplay/driving_controls.h"
#include "content/scenes/ui_builder.h"
#include "content/test_drive/test_drive_probe.h"
#include "content/test_drive/test_drive_props.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_module.h"

namespace content {
namespace {

using engine::Vec3;

engine::Entity& block(engine::Scene& scene, const char* name, const char* tag, const Vec3& at,
                      const Vec3& size, bool trigger = false) {
    engine::Entity& e = scene.createEntity(name);
    e.setTag(tag);
    e.transform().setPosition(at);
    e.addComponent<engine::BoxCollider>(engine::BoxColliderDef{.size = size, .isTrigger = trigger});
    return e;
}

engine::Entity* placeCar(engine::Scene& scene) {
    // Takes the first car of the roster, which must not be empty. An unusable template yields
    // null, and the scene is then built without a car.
    const engine::Blueprint car = carTemplate(bundledCarRoster().cars.front());
    if (!car) return nullptr;
    engine::Entity& root = scene.createEntity(car.name);
    car.build(root);
    root.addComponent<TestDriveProbe>();
    return &root;
}

}  // namespace

void buildTestDrive(engine::Scene& scene) {
    engine::PhysicsModule::install(scene.engine());
    TestDriveProbe::registerClass();
    // The scope lasts until the function returns, so it spans all the entity creation below.
    engine::Engine::BuildScope building(scene.engine());
    // Positions are box centres: -0.5 plus half of the height 1 puts the lot's top at y = 0.
    // Likewise the spot, 5 long at z = 14.5, covers 12 to 17.
    block(scene, "Lot", "Ground", {0.f, -0.5f, 0.f}, {80.f, 1.f, 80.f});
    block(scene, "ParkingSpot", "Comple", {0.f, 1.f, 14.5f}, {3.f, 2.f, 5.f}, true);
    block(scene, "Wall", "isfailed", {0.f, 0.75f, 30.5f}, {8.f, 1.5f, 1.f});
    block(scene, "CrateLeft", "isfailed", {-6.f, 0.6f, 3.f}, Vec3(1.2f));
    block(scene, "CrateRight", "isfailed", {7.f, 0.6f, 5.f}, Vec3(1.2f));
    block(scene, "CrateBack", "isfailed", {0.f, 0.6f, -9.f}, Vec3(1.2f));
    buildTestDriveProps(scene);
    engine::Entity* car = placeCar(scene);
    engine::Entity& display = makeCanvas(scene, "DrivingDisplay");
    const DrivingControls controls = buildDrivingControls(scene, display);
    buildCameraRig(scene, car, controls.SteeringWheel);
}

engine::SceneEntry testDriveSceneEntry() {
    return {-1, "TestDrive", buildTestDrive};
}

}  // namespace content
