// Frame cost of the engine core: a headless frame of a scene of N objects, each with an
// empty per-frame callback, and the same with a routine waiting on each.

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"

namespace {

struct Empty : engine::Component {
    void onUpdate() override {}
};

struct Waiter : engine::Component {
    void onStart() override {
        startRoutine([]() -> engine::Routine {
            for (;;) co_await engine::Wait::seconds(1000.0);
        }());
    }
};

template <class C>
void frameOfObjects(benchmark::State& state) {
    auto clock = std::make_shared<engine::SimulatedClock>();
    engine::Engine e({clock});
    e.setBuildList({{0, "Bench", [&](engine::Scene& s) {
                         for (int i = 0; i < state.range(0); ++i)
                             s.createEntity("Object").addComponent<C>();
                     }}});
    e.loadSceneNow("Bench");
    clock->advance(1.0 / 60);
    e.runFrame();
    for (auto _ : state) {
        clock->advance(1.0 / 60);
        e.runFrame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void FrameEmptyUpdates(benchmark::State& s) {
    frameOfObjects<Empty>(s);
}
void FrameWaitingRoutines(benchmark::State& s) {
    frameOfObjects<Waiter>(s);
}

}  // namespace

BENCHMARK(FrameEmptyUpdates)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWaitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
