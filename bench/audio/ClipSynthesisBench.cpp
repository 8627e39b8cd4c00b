#include <benchmark/benchmark.h>

#include "platform/audio/ClipLibrary.h"

namespace platform {
namespace {

// What start-up spends making every clip the game can play.
void synthesizeEveryClip(benchmark::State& state) {
    std::size_t samples = 0;
    for (auto _ : state) {
        auto clips = synthesizeAllClips();
        samples = 0;
        for (const auto& [name, clip] : clips) samples += clip.samples.size();
        benchmark::DoNotOptimize(samples);
    }
    state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(synthesizeEveryClip)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
