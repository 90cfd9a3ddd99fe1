// Preference store timings on a store of 300 keys, the size of a well-played game's progress.

#include <stdlib.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/prefs/pref_store.h"

namespace {

using engine::PrefStore;

constexpr int kKeys = 300;

// 300 keys like the game's: level progress ints, settings floats and a few strings.
void fill(PrefStore& store) {
    for (int i = 0; i < kKeys - 3; ++i) {
        std::string key = "level." + std::to_string(i);
        if (i % 3 == 0)
            store.setInt(key + ".stars", i % 4);
        else if (i % 3 == 1)
            store.setFloat(key + ".bestTime", 30.f + static_cast<float>(i) * 0.25f);
        else
            store.setString(key + ".car", "hatchback-" + std::to_string(i));
    }
    store.setInt("Winscore", 1250);
    store.setFloat("musicVolume", 0.8f);
    store.setString("playerName", "Ann \"Turbo\" Lee");
}

void BM_GetInt(benchmark::State& state) {
    PrefStore store;
    fill(store);
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt("Winscore"));
}
BENCHMARK(BM_GetInt);

void BM_GetFloat(benchmark::State& state) {
    PrefStore store;
    fill(store);
    for (auto _ : state) benchmark::DoNotOptimize(store.getFloat("musicVolume"));
}
BENCHMARK(BM_GetFloat);

void BM_GetString(benchmark::State& state) {
    PrefStore store;
    fill(store);
    for (auto _ : state) benchmark::DoNotOptimize(store.getString("playerName"));
}
BENCHMARK(BM_GetString);

void BM_SetIntUnchanged(benchmark::State& state) {
    PrefStore store;
    fill(store);
    for (auto _ : state) store.setInt("Winscore", 1250);
    benchmark::DoNotOptimize(store.hasUnsavedChanges());
}
BENCHMARK(BM_SetIntUnchanged);

void BM_SetIntChanged(benchmark::State& state) {
    PrefStore store;
    fill(store);
    std::int32_t value = 0;
    for (auto _ : state) store.setInt("Winscore", ++value);
    benchmark::DoNotOptimize(store.getInt("Winscore"));
}
BENCHMARK(BM_SetIntChanged);

// Saves of 300 keys into a fresh temporary folder; with waitForDisk each one is timed until
// it is on disk (snapshot, encode, write, fsync, rename), otherwise only the main thread's
// share (the snapshot copy and hand-off).
void timeSaves(benchmark::State& state, bool waitForDisk) {
    std::string folder = (std::filesystem::temp_directory_path() / "parkade-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    {
        PrefStore store;
        store.open(folder + "/prefs.txt");
        fill(store);
        std::int32_t value = 0;
        for (auto _ : state) {
            store.setInt("Winscore", ++value);  // save() writes only when something changed
            store.save();
            if (waitForDisk) store.flush();
        }
    }
    std::filesystem::remove_all(folder);
}

void BM_SaveAndFlush(benchmark::State& state) {
    timeSaves(state, true);
}
BENCHMARK(BM_SaveAndFlush)->Unit(benchmark::kMicrosecond);

void BM_SaveHandOff(benchmark::State& state) {
    timeSaves(state, false);
}
BENCHMARK(BM_SaveHandOff)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
