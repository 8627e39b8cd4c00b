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

// Plays the scene's audio sources on the mixer once each frame is over (the window calls it
// as it draws): a channel for each playing source, one more for each new one-shot; volumes,
// the place of spatial sources relative to the main camera, and the engine's pitch follow
// the sources; the player's music and effects volumes scale them. While game time stands
// still, spatial sounds wait; music and the interface's sounds play on.
class SoundPlayback {
public:
    // Beyond this many units from the camera a spatial sound is out of hearing.
    static constexpr float hearingDistance = 80.0f;
    static constexpr int oneShotsPerFrame = 4;

    explicit SoundPlayback(MixerDevice& mixer) : mixer_(mixer) {}

    // ENGINE's sources as the frame left them. A source not seen again falls silent, so a
    // scene load or a new run stops what the old one played.
    void play(const platform::Engine& engine);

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

    const platform::Engine* engine_ = nullptr;  // during play()
    MixerDevice& mixer_;
    std::map<Key, Track> tracks_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace app
