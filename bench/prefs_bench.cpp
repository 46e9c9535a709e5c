#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/data/preference_store.h"

// A commit of twelve 4 KB entries, the size of a saved game, to a real database file.
static void BM_PrefsCommitTwelveEntries(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "drovik_prefs_bench";
    std::filesystem::create_directories(dir);
    auto store = engine::PreferenceStore::Open((dir / "prefs.db").string());
    std::string blob(4096, 'x');
    int round = 0;
    for (auto _ : state) {
        for (int i = 0; i < 12; ++i)
            store->SetString("record" + std::to_string(i), blob + std::to_string(round));
        benchmark::DoNotOptimize(store->Save());
        ++round;
    }
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsCommitTwelveEntries)->Unit(benchmark::kMillisecond);
