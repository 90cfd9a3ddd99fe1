#pragma once
// A headless engine with physics on a simulated clock, one fixed step per frame: a flat lot
// with obstacles tagged "isfailed", a prop tagged "obstacles", a bay trigger tagged
// "Comple", the player's car with a crash detector, a level manager with its six panels and
// crash text, the revive panel, the countdown, the speed button and the pause forwarder, as a
// level scene lays them out. The remote flags are the test's own.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/cars/car_builder.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/gameplay/GamPlayUIHandler.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/GoCr.h"
#include "game/gameplay/Revive.h"
#include "game/gameplay/cardetection.h"
#include "game/gameplay/changeSpeed.h"
#include "game/register_game.h"
#include "game/services/FirebaseManager.h"
#include "vehicle/car_placement.h"
#include "vehicle/vehicle_settings.h"

namespace gameplay_test {

using namespace engine;

inline constexpr float kStep = 0.02f;

class LevelTest : public ::testing::Test {
  protected:
    LevelTest() {
        PhysicsLayers::reset();
        vehicle::VehicleSettings::instance() = {};
        Prefs::use(&store);
        game::FirebaseManager::Instance = remote.get();
        game::registerGameClasses();
        PhysicsModule::install(engine);
        engine.setBuildList(
            {{2, "Gameplay", [this](Scene& s) { build(s); }}, {1, "MainMenu", [](Scene&) {}}});
    }
    ~LevelTest() override {
        game::FirebaseManager::Instance = nullptr;
        Prefs::use(nullptr);
        PhysicsLayers::reset();
    }

    /// Loads the level scene and lets the car settle on its wheels.
    void load() {
        engine.loadSceneNow("Gameplay");
        car = manager().car.get();
        ASSERT_NE(car, nullptr);
        detector = car->getComponent<game::cardetection>();
        run(0.5f);
    }

    void run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) {
            clock->advance(kStep);
            engine.runFrame();
        }
    }

    /// Puts the car against the object and runs the frame whose physics step meets it.
    void touch(const std::string& name) {
        Entity* target = engine.findPath("/" + name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_TRUE(vehicle::placeAgainst(*car->getComponent<Rigidbody>(),
                                          *target->getComponent<Collider>()));
        run(kStep);
    }

    /// A contact delivered straight to the car, as a moving obstacle makes one with the car
    /// even while the car is frozen (a kinematic body meets no static collider).
    void bump(const std::string& name) {
        Entity* target = engine.findPath("/" + name);
        ASSERT_NE(target, nullptr) << name;
        Collision hit;
        hit.collider = target->getComponent<Collider>();
        car->getComponent<game::cardetection>()->notifyCollisionEnter(hit);
    }

    /// What the manager made of the level: "playing", "won" (it paid the level's coins) or
    /// "failed". The manager takes a raised flag in the frame that raised it.
    std::string outcome() {
        if (manager().CallOnce) return "playing";
        return Prefs::getInt("Winscore") > 0 ? "won" : "failed";
    }

    game::GameManager& manager() { return *game::GameManager::_instance; }
    Entity& panel(std::size_t i) { return *manager().GameManagerpanels[i].get(); }
    std::string crashText() { return manager().CrashText->text; }
    Rigidbody& body() { return *car->getComponent<Rigidbody>(); }

    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
    PrefStore store;
    std::shared_ptr<game::FirebaseManager> remote = std::make_shared<game::FirebaseManager>();
    Engine engine{{clock, kStep}};
    Entity* car = nullptr;
    game::cardetection* detector = nullptr;
    Entity* buttons = nullptr;

  private:
    static Entity& block(Scene& s, const char* name, const char* tag, const Vec3& at,
                         const Vec3& size, bool trigger = false) {
        Entity& e = s.createEntity(name);
        e.setTag(tag);
        e.transform().setPosition(at);
        e.addComponent<BoxCollider>(BoxColliderDef{.size = size, .isTrigger = trigger});
        return e;
    }

    void build(Scene& s) {
        Engine::BuildScope building(s.engine());
        block(s, "Lot", "Ground", {0.f, -0.5f, 0.f}, {80.f, 1.f, 80.f});
        block(s, "Bay", "Comple", {0.f, 1.f, 14.5f}, {3.f, 2.f, 5.f}, true);
        block(s, "CrateLeft", "isfailed", {-6.f, 0.6f, 3.f}, Vec3(1.2f));
        block(s, "CrateRight", "isfailed", {7.f, 0.6f, 5.f}, Vec3(1.2f));
        block(s, "Prop", "obstacles", {0.f, 0.6f, -9.f}, Vec3(1.2f));
        buildManager(s);
    }

    void buildManager(Scene& s) {
        Entity& spot = s.createEntity("FireworkPos");
        spot.transform().setPosition({0.f, 3.f, 14.5f});
        Entity& root = s.createEntity("GameManager");
        auto& gm = root.addComponent<game::GameManager>();
        gm.playercars.push_back(carTemplate(&spot));
        for (int i = 0; i < 6; ++i) {
            Entity& p = s.createEntity("Panel" + std::to_string(i), &root);
            p.setActive(i == 3);
            gm.GameManagerpanels.emplace_back(&p);
        }
        gm.CrashText = &s.createEntity("CrashText", &root).addComponent<Text>();
        Entity& close = s.createEntity("Closebtn", gm.GameManagerpanels[5].get());
        close.setActive(false);
        gm.GameManagerpanels[5]->addComponent<game::Revive>().Closebtn = &close;
        auto& speed = root.addComponent<game::changeSpeed>();
        for (int i = 0; i < 3; ++i) {
            speed.speedImages.emplace_back(&s.createEntity("Indicator" + std::to_string(i), &root));
            speed.speedModeimages.emplace_back(
                &s.createEntity("Banner" + std::to_string(i), &root));
        }
        Entity& forwarder = s.createEntity("GamPlayUIHandler");
        auto& handler = forwarder.addComponent<game::GamPlayUIHandler>();
        handler.PauseScreen = gm.GameManagerpanels[2];
        handler.LevelCompleteScreen = gm.GameManagerpanels[0];
        handler.LevelFailedScreen = gm.GameManagerpanels[1];
        Entity& countdown = s.createEntity("GoCr");
        auto& go = countdown.addComponent<game::GoCr>();
        for (int i = 0; i < 4; ++i)
            go.gopanelk.emplace_back(&s.createEntity("Count" + std::to_string(i), &countdown));
        buttons = &s.createEntity("DrivingButtons", &root);
        go.uibut = buttons;
    }

    // The garage's first car with a crash detector whose effects are empty markers.
    static Blueprint carTemplate(Entity* fireworkPos) {
        const Blueprint level = content::rosterCarTemplates().front();
        Ref<Entity> at(fireworkPos);
        return {level.name, [level, at](Entity& root) {
                    level.build(root);
                    if (!root.getComponentInChildren<AudioSource>(true))
                        root.addComponent<AudioSource>().playOnAwake = false;
                    auto& d = root.addComponent<game::cardetection>();
                    d.fireworkpos = at;
                    d.firej = effect("Firework");
                    d.fail = effect("CrashEffect");
                }};
    }

    static Blueprint effect(const char* name) {
        return {name, [](Entity&) {}};
    }
};

}  // namespace gameplay_test
