/*
 * Times frames that write one or a hundred integers to a file-backed store and then commit once,
 * both through frameWithWrites, which makes its folder, store and keys outside the timed loop.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/store/PreferenceStore.h"

namespace platform {
namespace {

// A store file in its own temp folder, removed afterwards.
class TempStoreFolder {
public:
    TempStoreFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so pattern holds the created path
        // afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        folder_ = pattern;
    }
    ~TempStoreFolder() { std::filesystem::remove_all(folder_); }
    std::filesystem::path storePath() const { return folder_ / "prefs.db"; }

private:
    std::filesystem::path folder_;
};

// Reports the wall time per single write next to the time per frame.
void countWrites(benchmark::State& state, int writesPerFrame) {
    // With 100 writes a frame, 50 frames in one second make 5,000 writes, which the inverted rate
    // reports as 0.0002 s each.
    state.counters["per_write"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * writesPerFrame,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void frameWithWrites(benchmark::State& state, int writesPerFrame) {
    // Declared before the store, so the store is destroyed first and the folder is removed after
    // it.
    TempStoreFolder folder;
    auto store = PreferenceStore::openFile(folder.storePath());
    std::vector<std::string> keys;
    for (int i = 0; i < writesPerFrame; ++i) keys.push_back("stat." + std::to_string(i));
    int frame = 0;
    for (auto _ : state) {
        // A new number each frame, so no write repeats the value its key already holds.
        ++frame;
        for (const auto& key : keys) store->setInt(key, frame);
        store->commit();
    }
    countWrites(state, writesPerFrame);
}

void oneWriteFrame(benchmark::State& state) { frameWithWrites(state, 1); }
void hundredWritesFrame(benchmark::State& state) { frameWithWrites(state, 100); }

BENCHMARK(oneWriteFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(hundredWritesFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace platform
