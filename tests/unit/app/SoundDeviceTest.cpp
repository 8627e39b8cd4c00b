// The audio device through SDL's drivers: the disk driver records what the mixer plays, and
// a machine without a device plays on in silence.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "app/GameRun.h"
#include "app/Paths.h"
#include "app/audio/MixerDevice.h"
#include "app/audio/SoundPlayback.h"
#include "platform/core/Log.h"

namespace {

// SDL's audio driver for one test, and a folder for what it writes.
class SoundDevice : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "sound-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        std::filesystem::remove_all(folder_);
    }
    static void useDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

    // Plays SCENE for about SECONDS of real time, frame by frame.
    void play(app::MixerDevice& mixer, const char* scene, double seconds) {
        app::GameRun run(app::assetsDir(), *store_, platform::LocalAds::Mode::Scripted);
        app::SoundPlayback playback(mixer);
        run.engine().loadSceneNow(scene);
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            run.engine().runFrame(1.0 / 60.0);
            playback.play(run.engine());
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }

    std::filesystem::path folder_;
    std::unique_ptr<platform::PreferenceStore> store_ = platform::PreferenceStore::inMemory();
};

TEST_F(SoundDevice, TheDiskDriverRecordsTheLevelsIntro) {
    const auto recording = folder_ / "out.raw";
    useDriver("disk");
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
        app::MixerDevice mixer;
        ASSERT_TRUE(mixer.open());
        play(mixer, "Gameplay", 0.8);
    }
    std::ifstream in(recording, std::ios::binary);
    std::vector<std::int16_t> pcm;
    std::int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) pcm.push_back(sample);
    // Stereo at 44.1 kHz: at least a quarter of a second came out, and it is not silence.
    ASSERT_GT(pcm.size(), 2u * 44100 / 4);
    double sum = 0.0;
    for (auto s : pcm) sum += static_cast<double>(s) * s;
    EXPECT_GT(std::sqrt(sum / static_cast<double>(pcm.size())), 300.0);
}

TEST_F(SoundDevice, WithoutADeviceTheGamePlaysSilentlyAfterOneLogLine) {
    useDriver("no-such-driver");
    platform::LogCapture log;
    app::MixerDevice mixer;
    EXPECT_FALSE(mixer.open());
    play(mixer, "MainMenu", 0.1);
    const auto audioLines = std::ranges::count_if(
        log.lines(), [](const std::string& line) { return line.starts_with("Audio: "); });
    EXPECT_EQ(audioLines, 1);
    EXPECT_TRUE(log.contains("Audio: no audio device"));
    app::ChannelStart music;
    music.clip = "menu_theme";
    EXPECT_FALSE(mixer.start(music));
}

}  // namespace
