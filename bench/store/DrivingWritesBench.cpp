/*
 * Plays one scripted minute of the game without a player and reports how much its preference store
 * writes to disk. Key events are posted to the run's input and whole frames are then run to let
 * them act, while the counting file layer adds up what SQLite writes. The totals are reset twice,
 * once when driving starts and once before the final save, so each figure covers its own span.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "../FixedFrame.h"
#include "CountingVfs.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "game/PreferenceKeys.h"
#include "platform/input/Input.h"
#include "platform/store/PreferenceStore.h"

namespace bench {
namespace {

// Runs whole frames only, so a span that is no multiple of the frame ends up to one frame late.
void runFor(platform::Engine& engine, double seconds) {
    for (double t = 0; t < seconds; t += frame) engine.runFrame(frame);
}

void key(platform::Input& input, const char* name, bool down) {
    input.post(platform::input::KeyChanged{name, down});
}

// A minute of driving level 1 on a store file: the accelerator held, weaving left and right.
// Reports the bytes the store hands to SQLite's file layer in that minute (the intro before
// it is not counted), and what the save at quit writes after it.
void storeBytesPerDrivingMinute(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "drive-bench-XXXXXX").string();
    // mkdtemp writes the chosen name into the string itself, so the path is taken from it only
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    const std::filesystem::path folder = pattern;
    // Installed before the store opens its connection; one opened earlier would bypass the counts.
    CountingVfs vfs;
    std::uint64_t bytes = 0, writes = 0, syncs = 0, savedAtQuit = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        auto store = platform::PreferenceStore::openFile(folder / "preferences.sqlite");
        store->setInt(game::keys::CurrentLevel, 1);
        store->commit();
        app::GameRun run(app::assetsDir(), *store, platform::LocalAds::Mode::Scripted);
        platform::Engine& engine = run.engine();
        engine.loadSceneNow("Gameplay");
        key(run.input(), "Escape", true), key(run.input(), "Escape", false);
        runFor(engine, 0.2);
        key(run.input(), "Return", true), key(run.input(), "Return", false);
        runFor(engine, 3.2);
        CountingVfs::reset();
        key(run.input(), "Up", true);
        // 20 weaves of 0.5 s steering and 2.5 s straight make the 60 s; even ones steer right, odd
        // ones left.
        for (int weave = 0; weave < 20; ++weave) {
            const char* side = weave % 2 ? "Left" : "Right";
            key(run.input(), side, true);
            runFor(engine, 0.5);
            key(run.input(), side, false);
            runFor(engine, 2.5);
        }
        // Copied out before the reset below clears them for the save.
        bytes = CountingVfs::bytesWritten();
        writes = CountingVfs::writes();
        syncs = CountingVfs::syncs();
        // A car that never moved would give a low but meaningless figure, so the result is marked
        // as an error.
        if (store->getFloat(game::keys::BusSpeed) == 0.0f) state.SkipWithError("the car stood");
        CountingVfs::reset();
        store->save();
        savedAtQuit = CountingVfs::bytesWritten();
    }
    std::filesystem::remove_all(folder);
    state.counters["bytes_per_minute"] = static_cast<double>(bytes);
    state.counters["writes_per_minute"] = static_cast<double>(writes);
    state.counters["syncs_per_minute"] = static_cast<double>(syncs);
    state.counters["bytes_saved_at_quit"] = static_cast<double>(savedAtQuit);
}

BENCHMARK(storeBytesPerDrivingMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bench
