// A level's costs: one headless frame of a level scene with the car driving (physics steps,
// the vehicle controller, the manager's frame loop, the chase camera, the display), and
// loading a level scene of either mode (the 60 level roots and start points from the level files,
// the 14 car templates, every panel). Targets: under 0.3 ms a frame, under 30 ms a load.

#include <benchmark/benchmark.h>

#include "content/gameplay/gameplay_scene.h"
#include "content/levels/level_catalog.h"
#include "engine/audio/audio_module.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_module.h"
#include "game/menu/MenuManager.h"
#include "game/register_game.h"
#include "game/shell/PlayerState.h"
#include "vehicle/vehicle_controller.h"

namespace {

struct LevelRun {
    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>();
    engine::PrefStore store;
    engine::Engine engine{{clock}};

    LevelRun() {
        engine::Log::setStderr(false);
        engine::Prefs::use(&store);
        game::registerGameClasses();
        engine.addModule(std::make_unique<engine::RenderModule>());
        engine.addModule(std::make_unique<engine::AudioModule>());
        engine.setBuildList({{0, "Empty", [](engine::Scene&) {}},
                             {2, "Gameplay", content::buildGameplay},
                             {3, "GameplayCity", content::buildGameplayCity}});
        game::PlayerState::set(game::keys::thisModeSelected, "Modern");
        game::MenuManager::levelselectionnumber = 1;
    }
    ~LevelRun() { engine::Prefs::use(nullptr); }
    void frame() {
        clock->advance(1.0 / 60);
        engine.runFrame();
    }
};

// The car creeps ahead with a little steering, so the wheels, the engine and the contacts
// are all at work; the benchmark restarts the level when the car has gone far.
void LevelFrameDriving(benchmark::State& state) {
    LevelRun run;
    run.engine.loadSceneNow("Gameplay");
    for (int i = 0; i < 30; ++i) run.frame();
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 240 == 0) {
            state.PauseTiming();
            run.engine.loadSceneNow("Gameplay");
            for (int i = 0; i < 10; ++i) run.frame();
            if (auto* car = vehicle::findPlayerCar(run.engine))
                car->overrideInput({.throttle = 0.4f, .brake = 0.f, .steer = 0.15f});
            state.ResumeTiming();
        }
        run.frame();
    }
    state.counters["components"] = static_cast<double>(run.engine.componentCount());
    // The car must be moving, or the frame measured is a parked one.
    if (auto* car = vehicle::findPlayerCar(run.engine)) state.counters["km/h"] = car->speed;
}

// Argument 0: the "Modern" scene; 1: the "City" scene (streets of buildings).
void LoadLevelScene(benchmark::State& state) {
    LevelRun run;
    const bool city = state.range(0) == 1;
    const char* mode = city ? "City" : "Modern";
    game::PlayerState::set(game::keys::thisModeSelected, mode);
    for (auto _ : state) {
        run.engine.loadSceneNow(city ? "GameplayCity" : "Gameplay");
        state.PauseTiming();
        run.engine.loadSceneNow("Empty");
        state.ResumeTiming();
    }
    state.SetLabel(mode);
    state.counters["levels"] = static_cast<double>(content::levelCount(mode));
}

}  // namespace

BENCHMARK(LevelFrameDriving)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadLevelScene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
