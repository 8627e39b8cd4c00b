#include <benchmark/benchmark.h>

#include "../FixedFrame.h"
#include "HeaviestLevel.h"
#include "platform/core/SceneObject.h"

namespace bench {
namespace {

// One frame (logic and physics) of the last, heaviest level with every enemy out: the placed
// ones released and every extra one spawned.
void heaviestLevelFrame(benchmark::State& state) {
    HeaviestLevelRun heaviest;
    if (!heaviest.opened()) {
        state.SkipWithError("the Gameplay scene has no level controller");
        return;
    }
    platform::Engine& engine = heaviest.engine();
    for (auto _ : state) engine.runFrame(frame);
    state.counters["enemies"] = static_cast<double>(engine.findAllWithTag("Enemy").size());
    state.counters["objects"] = static_cast<double>(engine.objects().size());
}
BENCHMARK(heaviestLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
