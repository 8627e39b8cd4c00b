#pragma once
#include <map>
#include <optional>
#include <utility>

#include "app/audio/MixerDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Handle.h"

namespace platform {
class AudioSource;
}

namespace app {

// Plays the scene's audio sources on the mixer at the end of every frame: a channel for each
// playing source, one more for each new one-shot; volumes, the place of spatial sources
// relative to the main camera, and the engine's pitch follow the sources; the player's music
// and effects volumes scale them. While game time
// stands still, spatial sounds wait; music and the interface's sounds play on.
class SoundPlayback : public platform::FrameService {
public:
    // Beyond this many units from the camera a spatial sound is out of hearing.
    static constexpr float hearingDistance = 80.0f;
    static constexpr int oneShotsPerFrame = 4;

    SoundPlayback(platform::Engine& engine, MixerDevice& mixer) : engine_(engine), mixer_(mixer) {}

    void sceneUnloading() override;
    void endFrame() override;

private:
    struct Track {
        std::optional<MixerDevice::Playing> channel;
        int seenStarts = 0;
        int seenOneShots = 0;
        bool seen = false;
    };
    using Key = std::pair<platform::ObjectId, const platform::AudioSource*>;

    void follow(const platform::AudioSource& source, Track& track, bool paused);
    void playOneShots(const platform::AudioSource& source, Track& track);
    ChannelStart startOf(const platform::AudioSource& source, const std::string& clip,
                         bool loop) const;
    float volumeOf(const platform::AudioSource& source) const;
    std::optional<Placement> placementOf(const platform::AudioSource& source) const;

    platform::Engine& engine_;
    MixerDevice& mixer_;
    std::map<Key, Track> tracks_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace app
