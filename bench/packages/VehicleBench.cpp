#include <benchmark/benchmark.h>

#include <filesystem>

#include "../FixedFrame.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "game/PreferenceKeys.h"
#include "platform/core/SceneObject.h"
#include "platform/packages/VehicleBody.h"
#include "robocar/VehicleStandardInput.h"

namespace bench {
namespace {

// The player's vehicle for one physics step on a level's road, at full throttle and steering:
// its driving input, its four wheel rays into the level's world and the push on its body.
// The world's own step is left out (the physics benchmarks measure it).
void playerVehicleStep(benchmark::State& state) {
    const std::filesystem::path assets = app::assetsDir();
    auto store = platform::PreferenceStore::inMemory();
    store->setInt(game::keys::CurrentLevel, static_cast<int>(state.range(0)));
    app::GameRun run(assets, *store, platform::LocalAds::Mode::Scripted);
    platform::Engine& engine = run.engine();
    engine.loadSceneNow("Gameplay");
    engine.runFrame(frame);
    auto* driving = engine.findComponent<game::VehicleStandardInput>();
    auto* vehicle = engine.findComponent<platform::VehicleBody>();
    if (!driving || !vehicle) {
        state.SkipWithError("the Gameplay scene has no player vehicle");
        return;
    }
    driving->SetRaceInput(1.0f);
    driving->SetSteerInput(0.3f);
    for (int i = 0; i < 30; ++i) engine.runFrame(frame);  // rolling, on its wheels
    for (auto _ : state) {
        driving->fixedUpdate();
        vehicle->fixedUpdate();
    }
    state.counters["wheels_on_ground"] = vehicle->wheelsOnGround();
    state.counters["objects"] = static_cast<double>(engine.objects().size());
}
BENCHMARK(playerVehicleStep)->Arg(1)->Arg(10)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace bench
