// Feeds arbitrary bytes to the scene loader as a scene file: every input must load or fail
// with a LoadError, never crash, hang or trip a sanitizer.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameRun.h"
#include "platform/core/LoadError.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

namespace {

// One assets folder per fuzzing process, holding the input as its only scene.
const std::filesystem::path& assetsFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("robocar-fuzz-scene-" + std::to_string(getpid()));
        std::filesystem::create_directories(path / "scenes");
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(assetsFolder() / "scenes" / "Fuzzed.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    platform::LogCapture quiet;
    auto store = platform::PreferenceStore::inMemory();
    app::GameRun run(assetsFolder(), *store, platform::LocalAds::Mode::Scripted);
    try {
        run.engine().loadSceneNow("Fuzzed");
        run.engine().runFrame(1.0 / 60.0);
    } catch (const platform::LoadError&) {
        // A clear refusal is the right answer to most inputs.
    }
    return 0;
}
