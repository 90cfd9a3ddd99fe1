/*
 * Sets up an autopilot run and judges it. startAutopilot either loads the mode's own level scene
 * and adds a driver to its "Player" car, or stores the request and loads "AutopilotRun", where
 * buildRun reads it back and builds the level, car, sun and camera. autopilotOutcome returns
 * nothing while the run is undecided, so it can be asked again and again, and describe turns its
 * result into one line of text.
 */
#include "content/autopilot/autopilot_run.h"

#include <cmath>

#include "content/autopilot/autopilot_driver.h"
#include "content/autopilot/autopilot_probe.h"
#include "content/autopilot/route_planner.h"
#include "content/cars/car_builder.h"
#include "content/levels/level_builder.h"
#include "content/levels/level_catalog.h"
#include "content/levels/level_loader.h"
#include "content/levels/level_root.h"
#include "engine/core/entity.h"
#include "engine/core/strings.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/gameplay/cardetection.h"
#include "game/shell/GameModes.h"
#include "vehicle/chase_camera.h"
#include "vehicle/vehicle_settings.h"

namespace content {
namespace {

using engine::Entity;

// The player's car as a level gets it: the roster's car 0 from the one car builder, in
// speed mode 1 (drag 1.5) as the level's speed button starts, driven from the keyboard's axes.
Entity* placeCar(engine::Scene& s, const LevelData& level, Entity& start) {
    const CarRoster& roster = bundledCarRoster();
    // With no car the scene still builds; autopilotOutcome then finds no driver and reports that.
    if (roster.cars.empty()) return nullptr;
    const CarSpec& spec = roster.cars.front();
    const engine::Blueprint bp = carTemplate(spec);
    if (!bp) return nullptr;
    Entity& car = s.createEntity(bp.name);
    bp.build(car);
    car.transform().setPositionAndRotation(start.transform().position(),
                                           start.transform().rotation());
    if (auto* body = car.getComponent<engine::Rigidbody>()) body->setDrag(1.5f);
    car.addComponent<AutopilotProbe>();
    // The geometry comes from the same spec the car is built from, so the planned footprint, axle
    // position and turning radius match the car that drives.
    const CarGeometry geometry = carGeometryOf(carDefinitionFor(spec));
    car.addComponent<AutopilotDriver>(level, geometry, planRoute(level, geometry));
    return &car;
}

// The car may be null: the camera then has no target and is not snapped to one.
void addSunAndCamera(engine::Scene& s, Entity* car) {
    Entity& sun = s.createEntity("Sun");
    sun.transform().setEulerAngles({50.f, 30.f, 0.f});
    sun.addComponent<engine::Light>().intensity = 1.1f;
    Entity& camera = s.createEntity("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<engine::Camera>().farClipPlane = 400.f;
    auto& chase = camera.addComponent<vehicle::ChaseCamera>();
    chase.target = car;
    chase.distance = 9.f;
    chase.height = 5.f;
    if (car) chase.snapToTarget();
}

void buildRun(engine::Scene& s) {
    engine::PhysicsModule::install(s.engine());
    // AutopilotDriver writes the keyboard's axes, so the controller has to take its input from
    // there.
    vehicle::VehicleSettings::instance().controllerType = vehicle::ControllerType::Keyboard;
    engine::Engine::BuildScope building(s.engine());
    const AutopilotRequest& req = AutopilotRequest::instance();
    Entity& levels = s.createEntity("Levels");
    Entity& starts = s.createEntity("Start points");
    const BuiltLevel built = buildLevel(s, req.mode, req.number, &levels, &starts);
    Entity* car = nullptr;
    // The start point is dereferenced only for a playable level; otherwise the scene gets its sun
    // and camera but no car.
    if (built.playable) {
        const LevelLoad load = loadBundledLevel(req.mode, req.number);
        if (load.ok()) car = placeCar(s, *load.level, *built.startPoint);
    }
    addSunAndCamera(s, car);
}

}  // namespace

// One object for the whole process: a scene builder is handed only the scene, so the mode and
// number reach buildRun through here.
AutopilotRequest& AutopilotRequest::instance() {
    static AutopilotRequest request;
    return request;
}

engine::SceneEntry autopilotSceneEntry() {
    return {-1, "AutopilotRun", buildRun};
}

bool startAutopilot(engine::Engine& engine, const std::string& mode, int number, std::string& why) {
    // A mode of the game plays in its own level scene; anything else in the stand-in.
    const game::GameMode* played = game::findGameMode(mode);
    if (!played || !engine.findEntry(played->sceneName)) {
        // Must be stored before the load, because buildRun reads it while building the scene.
        AutopilotRequest::instance() = {mode, number};
        return engine.loadSceneNow("AutopilotRun");
    }
    const std::string scene(played->sceneName);
    // Loaded ahead of the scene, so that a bad level is refused with its first error before the
    // preferences or the current scene change.
    const LevelLoad load = loadBundledLevel(mode, number);
    if (!load.ok()) {
        why = load.firstError();
        return false;
    }
    // The mode and level number have to be in place before the scene loads and runs its first
    // frame.
    engine::Prefs::setString("thisModeSelected", mode);
    *played->chosenLevel = number;
    if (!engine.loadSceneNow(scene)) {
        why = engine::cat("no scene ", scene);
        return false;
    }
    engine.runFrame();  // the manager puts the chosen car on the level's start point
    Entity* car = engine.findWithTag("Player");
    const CarRoster& roster = bundledCarRoster();
    const int used = engine::Prefs::getInt("Usecar");
    // The index comes from stored preferences, so it is checked before use: with 5 cars, 0 to 4
    // pass, while -1 and 5 are refused.
    if (!car || used < 0 || used >= static_cast<int>(roster.cars.size())) {
        why = "the level scene made no car";
        return false;
    }
    const CarSpec& spec = roster.cars[static_cast<std::size_t>(used)];
    const CarGeometry geometry = carGeometryOf(carDefinitionFor(spec));
    car->addComponent<AutopilotDriver>(*load.level, geometry, planRoute(*load.level, geometry));
    return true;
}

// The first test that holds decides: parked, then the third crash, then the driver's own end, then
// the time limit. A car found parked with three crashes on the count has therefore won.
std::optional<AutopilotResult> autopilotOutcome(engine::Engine& engine, float timeLimit) {
    AutopilotResult r;
    r.scene = engine.activeSceneName();
    auto* driver = engine.findComponent<AutopilotDriver>();
    auto* probe = engine.findComponent<AutopilotProbe>();
    auto* detector = engine.findComponent<game::cardetection>();
    if (!driver || (!probe && !detector)) {
        // A level that could not be built explains the missing car better than the general
        // message, so its problem is preferred.
        auto* root = engine.findComponent<LevelRoot>(true);
        r.why = root && !root->playable() ? root->problem : "no car to drive";
        return r;
    }
    // In a level scene the game's crash detector judges; in the stand-in, the probe.
    const bool parked = detector ? detector->cir : probe->parked;
    r.crashes = detector ? detector->carcrashchance : probe->crashes;
    r.replans = driver->replans();
    r.seconds = static_cast<float>(engine.time().time);
    if (parked) {
        driver->stop();
        r.won = true;
        // Only the probe records the moment of entry; with a detector the time stays that of this
        // call.
        if (!detector) r.seconds = probe->parkedAt;
    } else if (detector && r.crashes >= 3) {
        driver->stop();
        r.why = "the third crash failed the level";
    } else if (driver->finished()) {
        // A route driven to its end without the car being parked also lands here, as a loss.
        r.why = driver->failure();
    } else if (r.seconds > timeLimit) {
        driver->stop();
        r.why = engine::cat("still driving after ", timeLimit, " s");
    } else {
        return std::nullopt;
    }
    return r;
}

std::string describe(const std::string& mode, int number, const AutopilotResult& r) {
    // Rounds to tenths of a second: 23.44 is shown as 23.4.
    const float t = std::round(r.seconds * 10.f) / 10.f;
    std::string line =
        engine::cat(mode, " ", number, " (", r.scene, "): ", r.won ? "won" : "lost", " in ", t,
                    " s, ", r.crashes, r.crashes == 1 ? " crash" : " crashes");
    if (r.replans) line += engine::cat(", ", r.replans, " new plans");
    if (!r.won) line += " (" + r.why + ")";
    return line;
}

}  // namespace content
