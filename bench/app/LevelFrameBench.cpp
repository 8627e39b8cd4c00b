#include <benchmark/benchmark.h>

#include <filesystem>

#include "HeaviestLevel.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "game/PreferenceKeys.h"
#include "platform/core/SceneObject.h"

namespace bench {
namespace {

constexpr double frame = 1.0 / 60.0;

// One frame (logic and physics) of the last, heaviest level with every enemy out: the placed
// ones released and every extra one spawned.
void heaviestLevelFrame(benchmark::State& state) {
    const std::filesystem::path assets = app::assetsDir();
    auto store = platform::PreferenceStore::inMemory();
    store->setInt(game::keys::CurrentLevel, 10);
    app::GameRun run(assets, *store, platform::LocalAds::Mode::Scripted);
    platform::Engine& engine = run.engine();
    if (!openWithEveryEnemyOut(engine)) {
        state.SkipWithError("the Gameplay scene has no level controller");
        return;
    }
    for (auto _ : state) engine.runFrame(frame);
    state.counters["enemies"] = static_cast<double>(engine.findAllWithTag("Enemy").size());
    state.counters["objects"] = static_cast<double>(engine.objects().size());
}
BENCHMARK(heaviestLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
