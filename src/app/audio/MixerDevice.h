#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/audio/MasterLimiter.h"
#include "app/audio/PitchEffect.h"

struct Mix_Chunk;

namespace app {

// Where a sound is heard from: its angle round the listener (0 ahead, 90 to the right) and
// its distance, 0 (at the ear) to 255 (out of hearing).
struct Placement {
    int angle = 0;
    int distance = 0;
};

// What a channel is asked to play.
struct ChannelStart {
    std::string clip;
    bool loop = false;
    float volume = 1.0f;  // 0..1
    std::optional<Placement> placement;
    float pitch = 1.0f;  // heard on loops only
};

// The audio output through the mixing library: every synthesized clip as a chunk, and a fixed
// set of channels mixed into the master limiter. Without an audio device it stays closed and
// every call does nothing.
class MixerDevice {
public:
    static constexpr int channelCount = 32;

    MixerDevice();
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // Opens the output and synthesizes every clip; false, with one log line, when there is
    // no audio device (the game then plays silently).
    bool open();
    void close();
    bool isOpen() const { return open_; }

    // A playing channel, identified with the start it made, or none (closed, no such clip,
    // every channel busy). An unknown clip is reported once.
    struct Playing {
        int channel;
        std::uint64_t start;
    };
    std::optional<Playing> start(const ChannelStart& what);
    // Whether that start is still what its channel plays.
    bool isPlaying(const Playing& p) const;
    void halt(const Playing& p);
    void setVolume(const Playing& p, float volume);
    void setPlacement(const Playing& p, const std::optional<Placement>& placement);
    void setPitch(const Playing& p, float pitch);
    void setPaused(const Playing& p, bool paused);

private:
    struct Clip {
        std::vector<std::int16_t> mono;
        std::vector<std::int16_t> stereo;
        Mix_Chunk* chunk = nullptr;
    };
    void makeClips();
    int freeChannel() const;

    bool open_ = false;
    std::map<std::string, Clip, std::less<>> clips_;
    std::array<std::uint64_t, channelCount> starts_{};
    std::array<PitchEffect, channelCount> pitch_{};
    std::uint64_t nextStart_ = 1;
    std::set<std::string, std::less<>> reportedClips_;
    MasterLimiter limiter_;
};

}  // namespace app
