#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StressWorkload.h"

namespace bench::stress {
namespace {

// Plays in a child process of its own, so the peak memory is the play's alone.
template <class Play>
Figures inChild(Play&& play) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        const Figures figures = play();
        const bool sent = write(channel[1], &figures, sizeof figures) == sizeof figures;
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    Figures figures;
    const bool received = read(channel[0], &figures, sizeof figures) == sizeof figures;
    close(channel[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!received) return {};
    figures.peakMemoryMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // reported in KiB
    return figures;
}

// 60 s of the stress workload on the engine, then the same on plain Bullet, at one size
// (boxes, gunners). Frame figures are medians over the frames after the first second; the
// share is the physics world's step (the engine's includes its glue) in the frames' time.
void playBoth(benchmark::State& state, Variant variant) {
    const Size size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), variant};
    Figures engine, plain;
    for (auto _ : state) {
        engine = inChild([&] { return playOnEngine(size); });
        plain = inChild([&] { return playOnPlainBullet(size); });
    }
    if (!(engine.medianFrameUs > 0.0) || !(plain.medianFrameUs > 0.0)) {
        state.SkipWithError("a play of the workload did not finish");
        return;
    }
    state.counters["engine_frame_us"] = engine.medianFrameUs;
    state.counters["plain_frame_us"] = plain.medianFrameUs;
    state.counters["engine_vs_plain"] = engine.medianFrameUs / plain.medianFrameUs;
    state.counters["engine_physics_share"] = engine.physicsShare;
    state.counters["plain_physics_share"] = plain.physicsShare;
    state.counters["engine_bullets"] = static_cast<double>(engine.bulletsFired);
    state.counters["plain_bullets"] = static_cast<double>(plain.bulletsFired);
    state.counters["engine_peak_alive"] = static_cast<double>(engine.peakBulletsAlive);
    state.counters["plain_peak_alive"] = static_cast<double>(plain.peakBulletsAlive);
    state.counters["engine_boxes_at_rest"] = engine.boxesAtRest;
    state.counters["plain_boxes_at_rest"] = plain.boxesAtRest;
    state.counters["engine_peak_mb"] = engine.peakMemoryMb;
    state.counters["plain_peak_mb"] = plain.peakMemoryMb;
}

// The workload as the comparison with other engines names it: boxes that settle, bullets
// that die on any hit.
void stressWorkload(benchmark::State& state) { playBoth(state, Variant::Settling); }
BENCHMARK(stressWorkload)
    ->Args({100, 10})
    ->Args({500, 100})
    ->Args({1000, 200})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Piles that keep shifting and bullets that roll on: more contacts and more live bodies.
void stressPilingWorkload(benchmark::State& state) { playBoth(state, Variant::Piling); }
BENCHMARK(stressPilingWorkload)
    ->Args({100, 10})
    ->Args({500, 100})
    ->Args({1000, 200})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench::stress
