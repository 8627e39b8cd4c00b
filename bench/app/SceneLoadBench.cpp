#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameRun.h"
#include "app/Paths.h"

namespace bench {
namespace {

// Loading the "Gameplay" scene of the shipped assets, as a level start does.
void loadGameplayScene(benchmark::State& state) {
    const std::filesystem::path assets = app::assetsDir();
    if (!std::filesystem::exists(assets / "scenes" / "Gameplay.json")) {
        state.SkipWithError("assets/scenes/Gameplay.json does not exist yet");
        return;
    }
    auto store = platform::PreferenceStore::inMemory();
    app::GameRun run(assets, *store, platform::LocalAds::Mode::Scripted);
    for (auto _ : state) run.engine().loadSceneNow("Gameplay");
    state.counters["objects"] = static_cast<double>(run.engine().objects().size());
}
BENCHMARK(loadGameplayScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
