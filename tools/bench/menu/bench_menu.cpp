// The main menu's costs: one headless frame of the menu scene at rest (the controller writes
// the two volumes and shows the balance; the showroom, music and widgets idle), and building
// the whole scene (14 cars, 130 level buttons, every panel). Target for the frame: 50 µs.

#include <benchmark/benchmark.h>

#include "content/menu/main_menu_scene.h"
#include "engine/audio/audio_module.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_module.h"
#include "game/register_game.h"

namespace {

struct MenuRun {
    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>();
    engine::PrefStore store;
    engine::Engine engine{{clock}};

    MenuRun() {
        engine::Log::setStderr(false);
        engine::Prefs::use(&store);
        game::registerGameClasses();
        // As the headless game runs: the null renderer and the silent mixer.
        engine.addModule(std::make_unique<engine::RenderModule>());
        engine.addModule(std::make_unique<engine::AudioModule>());
        engine.setBuildList(
            {{0, "Empty", [](engine::Scene&) {}}, {1, "MainMenu", content::buildMainMenu}});
    }
    ~MenuRun() { engine::Prefs::use(nullptr); }
    void frame() {
        clock->advance(1.0 / 60);
        engine.runFrame();
    }
};

void MenuFrame(benchmark::State& state) {
    MenuRun run;
    run.engine.loadSceneNow("MainMenu");
    for (int i = 0; i < 150; ++i) run.frame();  // past the start and its delayed steps
    for (auto _ : state) run.frame();
    state.counters["components"] = static_cast<double>(run.engine.componentCount());
}

void BuildMenuScene(benchmark::State& state) {
    MenuRun run;
    for (auto _ : state) {
        run.engine.loadSceneNow("MainMenu");
        state.PauseTiming();
        run.engine.loadSceneNow("Empty");
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(MenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildMenuScene)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
