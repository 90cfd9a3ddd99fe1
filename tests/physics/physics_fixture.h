/*
 * Runs physics without a window or real time: the constructor resets the layer table, installs the
 * physics module and loads one empty scene, and the factories then fill that scene with grounds,
 * balls, crates and triggers. A test moves time on through step(), and contacts found there come
 * back as callbacks that ContactLog counts. The layer table is static and outlives the engine, so
 * the destructor resets it again for the next test.
 */
#pragma once
// A headless engine with physics and one empty scene, stepped one fixed step per frame on
// a simulated clock.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace physics_test {

using namespace engine;

// Used both for the clock's advance and as the engine's fixed step, so that they match; 50 steps
// make one simulated second.
inline constexpr float kStep = 0.02f;

/// Counts the enter callbacks an entity receives and keeps the last ones.
class ContactLog : public Component {
  public:
    int collisions = 0;
    int triggers = 0;
    Collision lastCollision;
    Collider* lastTrigger = nullptr;

  protected:
    void onCollisionEnter(const Collision& c) override {
        ++collisions;
        lastCollision = c;
    }
    void onTriggerEnter(Collider& other) override {
        ++triggers;
        lastTrigger = &other;
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() {
        PhysicsLayers::reset();
        PhysicsModule::install(engine);
        engine.setBuildList({{0, "Physics", {}}});
        engine.loadSceneNow("Physics");
    }
    ~PhysicsTest() override { PhysicsLayers::reset(); }

    Scene& scene() { return *engine.activeScene(); }
    PhysicsWorld& world() { return PhysicsWorld::of(scene()); }

    /// Runs frames of one fixed step each.
    void step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            // The clock moves first, so that the frame finds one step of new time to simulate.
            clock->advance(kStep);
            engine.runFrame();
        }
    }

    // The box is 1 m thick and centred half a metre below top, so its upper face lies exactly at y
    // = top.
    Entity& ground(float top = 0.f) {
        Entity& g = scene().createEntity("Ground");
        g.transform().setPosition({0.f, top - 0.5f, 0.f});
        g.addComponent<BoxCollider>(BoxColliderDef{.size = {100.f, 1.f, 100.f}});
        return g;
    }

    Entity& ball(const Vec3& at, float radius = 0.5f, RigidbodyDef def = {}) {
        Entity& b = scene().createEntity("Ball");
        b.transform().setPosition(at);
        b.addComponent<Rigidbody>(def);
        b.addComponent<SphereCollider>(SphereColliderDef{.radius = radius});
        return b;
    }

    Entity& crate(const Vec3& at, const Vec3& size, RigidbodyDef def = {}) {
        Entity& b = scene().createEntity("Crate");
        b.transform().setPosition(at);
        b.addComponent<Rigidbody>(def);
        b.addComponent<BoxCollider>(BoxColliderDef{.size = size});
        return b;
    }

    Entity& triggerBox(const Vec3& at, const Vec3& size) {
        Entity& t = scene().createEntity("Trigger");
        t.transform().setPosition(at);
        t.addComponent<BoxCollider>(BoxColliderDef{.size = size, .isTrigger = true});
        return t;
    }

    // Must stay declared before engine: members are initialised in this order, and the engine's
    // initialiser reads the clock.
    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
    Engine engine{{clock, kStep}};
};

}  // namespace physics_test
