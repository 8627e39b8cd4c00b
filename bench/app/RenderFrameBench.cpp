#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <sys/resource.h>

#include "HeaviestLevel.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "app/render/SceneRenderer.h"
#include "app/render/UiPass.h"
#include "app/window/GameWindow.h"
#include "game/PreferenceKeys.h"
#include "platform/core/SceneObject.h"

namespace bench {
namespace {

constexpr double frame = 1.0 / 60.0;
constexpr int framesMeasured = 300;

// 1280x720 unless ROBOCAR_BENCH_WINDOW says otherwise (2340x1080, a phone's 19.5:9).
app::WindowOptions benchWindow() {
    app::WindowOptions options{1280, 720, false, app::GlDialect::Core33};
    if (const char* size = std::getenv("ROBOCAR_BENCH_WINDOW"))
        std::sscanf(size, "%dx%d", &options.width, &options.height);
    return options;
}

double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// A whole windowed frame of the heaviest level with every enemy out, uncapped at 1280x720:
// the engine's frame, the 3D pass and the UI pass, waited for until the GPU (llvmpipe under
// Xvfb) is done, with shadows or without, with edges smoothed by multisampling (1), by the post
// pass (2) or not (0); high quality is shadows:1/edges:1, low shadows:0/edges:0. Split, it
// also times each part. Needs a display:
//   LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x720x24" robocar_bench --benchmark_filter=Render
void renderHeaviestLevelFrame(benchmark::State& state) {
    // One window for every run of the benchmark, as a game keeps its window.
    static auto opened = app::GameWindow::open(benchWindow());
    if (auto* problem = std::get_if<std::string>(&opened)) {
        state.SkipWithError(("no window: " + *problem).c_str());
        return;
    }
    app::GameWindow& window = *std::get<std::unique_ptr<app::GameWindow>>(opened);
    auto store = platform::PreferenceStore::inMemory();
    store->setInt(game::keys::CurrentLevel, 10);
    app::GameRun run(app::assetsDir(), *store, platform::LocalAds::Mode::Scripted);
    platform::Engine& engine = run.engine();
    if (!openWithEveryEnemyOut(engine)) {
        state.SkipWithError("the Gameplay scene has no level controller");
        return;
    }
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
        timed(1, [&] { renderer.draw(engine, window.viewport()); });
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
