#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

#include "../FixedFrame.h"
#include "BenchWindow.h"
#include "HeaviestLevel.h"
#include "app/render/SceneRenderer.h"
#include "app/render/UiPass.h"
#include "app/window/GameWindow.h"
#include "platform/core/SceneObject.h"

namespace bench {
namespace {

// A whole windowed frame of the heaviest level with every enemy out, uncapped at 1280x720:
// the engine's frame, the 3D pass and the UI pass, waited for until the GPU (llvmpipe under
// Xvfb) is done, with shadows or without, with edges smoothed by multisampling (1), by the post
// pass (2) or not (0); high quality is shadows:1/edges:1, low shadows:0/edges:0. Split, it
// also times each part. Needs a display:
//   LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x720x24" robocar_bench --benchmark_filter=Render
void renderHeaviestLevelFrame(benchmark::State& state) {
    app::GameWindow* const shown = benchWindow(state);
    if (!shown) return;
    app::GameWindow& window = *shown;
    HeaviestLevelRun heaviest;
    if (!heaviest.opened()) {
        state.SkipWithError("the Gameplay scene has no level controller");
        return;
    }
    platform::Engine& engine = heaviest.engine();
    for (int i = 0; i < 30; ++i) engine.runFrame(frame);  // the extras land, the camera settles

    using Edges = app::EdgeSmoothing::Method;
    constexpr Edges edges[] = {Edges::Off, Edges::Multisampling, Edges::PostPass};
    app::SceneRenderer renderer(window.dialect(), {state.range(0) != 0, edges[state.range(1)]});
    app::UiPass ui(window.dialect());
    // Split, each part is waited for so the driver's work counts in its own part; the waits
    // cost the rasteriser flushes of their own, so the frame as the game draws it (one wait,
    // at the end) is the figure to go by.
    const bool split = state.range(2) != 0;
    using Clock = std::chrono::steady_clock;
    std::array<Clock::duration, 4> spent{};
    auto timed = [&spent, split](std::size_t part, auto&& work) {
        const auto start = Clock::now();
        work();
        if (split || part == 2) app::gl::glFinish();
        spent[part] += Clock::now() - start;
    };
    const double cpuBefore = processCpuMs();
    for (auto _ : state) {
        timed(0, [&] { engine.runFrame(frame); });
        app::ScreenTint covering;
        timed(2, [&] { covering = ui.prepare(engine, window.viewport()); });
        timed(1, [&] { renderer.draw(engine, window.viewport(), nullptr, covering); });
        timed(2, [&] {
            ui.draw(engine, window.viewport(), renderer.camera());
            renderer.finishFrame();
        });
        timed(3, [&] { window.present(); });
    }
    // The work of every thread, the rasteriser's included: what a loaded machine slows down
    // but does not change.
    state.counters["allThreadsCpuMs"] =
        (processCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
    if (split) {
        const char* parts[] = {"engineMs", "worldMs", "uiMs", "presentMs"};
        for (std::size_t i = 0; i < spent.size(); ++i)
            state.counters[parts[i]] =
                std::chrono::duration<double, std::milli>(spent[i]).count() /
                static_cast<double>(state.iterations());
    }
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["uiDrawCalls"] = ui.drawCalls();
    state.counters["objectsDrawn"] = renderer.stats().objectsDrawn;
    state.counters["enemies"] = static_cast<double>(engine.findAllWithTag("Enemy").size());
}
// A fixed count of frames, so every run measures the same stretch of play.
BENCHMARK(renderHeaviestLevelFrame)
    ->ArgNames({"shadows", "edges", "split"})
    ->ArgsProduct({{1, 0}, {1, 0, 2}, {0, 1}})
    ->Iterations(framesMeasured)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
