#include <benchmark/benchmark.h>

#include <filesystem>

#include "Ticker.h"

namespace bench {
namespace {

// One frame with N active behaviours; "per_behaviour" is the loop's cost per behaviour.
void frameLoop(benchmark::State& state) {
    platform::Engine engine(std::filesystem::temp_directory_path());
    const int count = static_cast<int>(state.range(0));
    addTickers(engine, count);
    for (auto _ : state) engine.runFrame(1.0 / 60.0);
    state.counters["per_behaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(frameLoop)->Arg(1)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace bench
