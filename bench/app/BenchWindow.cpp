/*
 * Keeps one window for all callers and reads the process's CPU clock, so a benchmark can subtract
 * a reading before its loop from one after.
 */
#include "BenchWindow.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/window/GameWindow.h"

namespace bench {
namespace {

app::WindowOptions windowOptions() {
    app::WindowOptions options{1280, 720, false, app::GlDialect::Core33};
    // A value such as "800" changes only the width; the height stays 720.
    if (const char* size = std::getenv("ROBOCAR_BENCH_WINDOW"))
        std::sscanf(size, "%dx%d", &options.width, &options.height);
    return options;
}

}  // namespace

app::GameWindow* benchWindow(benchmark::State& state) {
    // Opened on the first call only; a failure is kept too, so later calls skip without retrying.
    static auto opened = app::GameWindow::open(windowOptions());
    if (auto* problem = std::get_if<std::string>(&opened)) {
        state.SkipWithError(("no window: " + *problem).c_str());
        return nullptr;
    }
    return std::get<std::unique_ptr<app::GameWindow>>(opened).get();
}

double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace bench
