#include <benchmark/benchmark.h>

#include <filesystem>

#include "../FixedFrame.h"
#include "Ticker.h"

namespace bench {
namespace {

constexpr int pending = 10'000;

// All on one behaviour, so the frame's cost is the schedule's, not that of many objects.
// The pending entries are spread over a second: about 167 fall due in every frame.
double spread(int i) { return (i + 1.0) / pending; }

void reportPerRun(benchmark::State& state, const char* name, long runs) {
    state.counters[name] = benchmark::Counter(
        static_cast<double>(runs), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Frames with 10,000 timed calls pending, each running and rescheduling itself once a second.
void timedCalls(benchmark::State& state) {
    platform::Engine engine(std::filesystem::temp_directory_path());
    Ticker& ticker = *addTickers(engine, 1).front();
    for (int i = 0; i < pending; ++i) engine.scheduler().invoke(ticker, "Tick", spread(i));
    for (auto _ : state) engine.runFrame(frame);
    state.counters["pending"] = static_cast<double>(engine.scheduler().pendingCallCount());
    reportPerRun(state, "per_call", ticker.ticks);
}
BENCHMARK(timedCalls);

// Frames with 10,000 waiting sequences, each resuming once a second.
void waitingSequences(benchmark::State& state) {
    platform::Engine engine(std::filesystem::temp_directory_path());
    Ticker& ticker = *addTickers(engine, 1).front();
    for (int i = 0; i < pending; ++i)
        engine.scheduler().startSequence(ticker, ticker.wander(spread(i)));
    for (auto _ : state) engine.runFrame(frame);
    state.counters["pending"] = static_cast<double>(engine.scheduler().pendingCallCount());
    reportPerRun(state, "per_resume", ticker.ticks);
}
BENCHMARK(waitingSequences);

// Scheduling one more timed call among 10,000 pending, and cancelling it again.
void scheduleAndCancelAmongPending(benchmark::State& state) {
    platform::Engine engine(std::filesystem::temp_directory_path());
    auto tickers = addTickers(engine, 2);
    for (int i = 0; i < pending; ++i) engine.scheduler().invoke(*tickers[0], "Tick", 60.0 + i);
    for (auto _ : state) {
        engine.scheduler().invoke(*tickers[1], "Tick", 30.0);
        engine.scheduler().cancelInvoke(*tickers[1], "Tick");
    }
    state.counters["pending"] = static_cast<double>(engine.scheduler().pendingCallCount());
}
BENCHMARK(scheduleAndCancelAmongPending);

}  // namespace
}  // namespace bench
