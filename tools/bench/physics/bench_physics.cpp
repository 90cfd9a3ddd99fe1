// One physics step of a parking lot: the sedan (four wheel rays, suspension and tyres) among
// 300 static boxes, as PhysicsWorld::step runs it (pose sync, step actions, Bullet's step,
// write-back, contact pairs). For scale, the same lot in a bare Bullet world.
// Target: the engine's step under 50 us median. Run: bench_physics --benchmark_repetitions=10

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "content/cars/car_blueprint.h"
#include "content/cars/car_builder.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/physics_world.h"
#include "vehicle/vehicle_controller.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kBoxes = 300;

// Box i of the lot: a 20 x 15 grid, 4 m apart, leaving the middle free for the car.
engine::Vec3 boxPlace(int i) {
    const float x = -38.f + 4.f * float(i % 20);
    const float z = 12.f + 4.f * float(i / 20);
    return {x, 0.6f, z};
}

void buildLot(engine::Scene& scene) {
    engine::Entity& ground = scene.createEntity("Lot");
    ground.transform().setPosition({0.f, -0.5f, 0.f});
    ground.addComponent<engine::BoxCollider>(engine::BoxColliderDef{.size = {200.f, 1.f, 200.f}});
    for (int i = 0; i < kBoxes; ++i) {
        engine::Entity& box = scene.createEntity("Box");
        box.setTag("isfailed");
        box.transform().setPosition(boxPlace(i));
        box.addComponent<engine::BoxCollider>(engine::BoxColliderDef{.size = engine::Vec3(1.2f)});
    }
    const engine::Blueprint car = content::buildCarBlueprint(
        content::carDefinitionFor(content::bundledCarRoster().cars.front()));
    car.build(scene.createEntity(car.name));
}

void EngineStepCarAnd300Boxes(benchmark::State& state) {
    auto clock = std::make_shared<engine::SimulatedClock>();
    engine::Engine e({clock, kStep});
    engine::PhysicsModule::install(e);
    e.setBuildList({{0, "Lot", buildLot}});
    e.loadSceneNow("Lot");
    for (int i = 0; i < 100; ++i) {  // settle the car on its wheels
        clock->advance(kStep);
        e.runFrame();
    }
    engine::PhysicsWorld& world = engine::PhysicsWorld::of(*e.activeScene());
    for (auto _ : state) world.step(kStep);
    state.counters["colliders"] = double(world.ownObjectCount() + world.bodyCount());
}
BENCHMARK(EngineStepCarAnd300Boxes)->Unit(benchmark::kMicrosecond);

// The same lot in Bullet alone: one box body for the car, no vehicle, no engine.
void BareBulletStep300Boxes(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    btBoxShape groundShape(btVector3(100, 0.5f, 100));
    btBoxShape boxShape(btVector3(0.6f, 0.6f, 0.6f));
    std::vector<std::unique_ptr<btRigidBody>> statics;
    auto addStatic = [&](btCollisionShape* shape, const btVector3& at) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
        info.m_startWorldTransform.setOrigin(at);
        statics.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(statics.back().get());
    };
    addStatic(&groundShape, btVector3(0, -0.5f, 0));
    for (int i = 0; i < kBoxes; ++i) {
        const engine::Vec3 p = boxPlace(i);
        addStatic(&boxShape, btVector3(p.x, p.y, p.z));
    }
    btBoxShape carShape(btVector3(0.9f, 0.5f, 2.2f));
    btVector3 inertia;
    carShape.calculateLocalInertia(1200, inertia);
    btRigidBody::btRigidBodyConstructionInfo carInfo(1200, nullptr, &carShape, inertia);
    carInfo.m_startWorldTransform.setOrigin(btVector3(0, 0.5f, 0));
    btRigidBody car(carInfo);
    car.setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&car);
    for (int i = 0; i < 100; ++i) world.stepSimulation(kStep, 0, kStep);
    for (auto _ : state) world.stepSimulation(kStep, 0, kStep);
    world.removeRigidBody(&car);
    for (auto& s : statics) world.removeRigidBody(s.get());
}
BENCHMARK(BareBulletStep300Boxes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
