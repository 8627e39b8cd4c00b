#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "app/GameRun.h"
#include "app/Paths.h"
#include "app/audio/MixerDevice.h"
#include "app/audio/SoundPlayback.h"

namespace app {
namespace {

// The game's start as the window runs it, without the window: a run, the main menu loaded
// and its first frame; with SOUNDS also the audio device opened (SDL's dummy driver) with
// every clip synthesized, and the first frame's sounds started.
void startUp(benchmark::State& state, bool sounds) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto store = platform::PreferenceStore::inMemory();
    for (auto _ : state) {
        MixerDevice mixer;
        SoundPlayback playback(mixer);
        if (sounds && !mixer.open()) state.SkipWithError("no audio device");
        GameRun run(assetsDir(), *store, platform::LocalAds::Mode::Scripted);
        run.engine().loadSceneNow("MainMenu");
        run.engine().runFrame(1.0 / 60.0);
        playback.play(run.engine());
    }
}

void startUpToFirstFrame(benchmark::State& state) { startUp(state, false); }
void startUpToFirstFrameWithSounds(benchmark::State& state) { startUp(state, true); }
BENCHMARK(startUpToFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(startUpToFirstFrameWithSounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace app
