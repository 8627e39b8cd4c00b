#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Ticker.h"
#include "platform/core/Engine.h"

namespace bench {
namespace {

// A scene of COUNT objects, each a ticking parent with one plain child, ids referring back.
std::filesystem::path writeWideScene(int count) {
    const auto assets =
        std::filesystem::temp_directory_path() / ("robocar-bench-wide-" + std::to_string(count));
    std::filesystem::create_directories(assets / "scenes");
    std::ofstream out(assets / "scenes" / "Wide.json");
    out << R"({"objects": [)";
    for (int i = 0; i < count; i += 2) {
        if (i) out << ',';
        out << R"({"id": )" << i << R"(, "name": "Block", "tag": "Hurdls", "position": [)" << i
            << R"(, 0, 1], "components": [{"type": "Ticker"}], "children": [{"id": )" << i + 1
            << R"(, "name": "Roof", "euler": [0, 90, 0]}]})";
    }
    out << "]}";
    return assets;
}

// Loading a scene of N objects over the previous one of N, and of 10N: while the load is linear
// "per_object" stays flat and 10N takes at most 11 times as long. What can make it rise is
// memory: work an object that touches more of it the larger the scene (a parsed file held
// whole, a node an object in a map the allocator must find room for among the old scene's).
void loadWideScene(benchmark::State& state) {
    Ticker::registerOnce();
    const int count = static_cast<int>(state.range(0));
    platform::Engine engine(writeWideScene(count));
    for (auto _ : state) engine.loadSceneNow("Wide");
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetComplexityN(count);
}
BENCHMARK(loadWideScene)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace bench
