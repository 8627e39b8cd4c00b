#pragma once

namespace benchmark {
class State;
}
namespace app {
class GameWindow;
}

namespace bench {

// Every windowed benchmark plays the same frames, so their figures compare.
inline constexpr int framesMeasured = 300;

// The one window every windowed benchmark of a run draws in, as a game keeps its window:
// 1280x720 unless ROBOCAR_BENCH_WINDOW says otherwise (2340x1080, a phone's 19.5:9). None,
// with STATE skipped and told why, when it cannot open.
app::GameWindow* benchWindow(benchmark::State& state);

// The CPU time of every thread of the process so far.
double processCpuMs();

}  // namespace bench
