/*
 * Brings the mixer into step with the audio sources once per frame. play() takes the volume
 * settings, then walks the sources it finds and hands each to follow(), which steers its main clip
 * on one remembered channel, and to playOneShots(), which fires off the extra ones. The sources
 * count their starts; a track remembers the counts already dealt with, and the difference is what
 * is new.
 */
#include "app/audio/SoundPlayback.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "game/PlayerSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace app {

using platform::AudioSource;

void SoundPlayback::play(const platform::Engine& engine) {
    if (!mixer_.isOpen()) return;
    // Kept for placementOf(), which looks up the main camera through it.
    engine_ = &engine;
    const bool paused = engine.timeScale() <= 0.0f;
    if (const auto* settings = engine.service<game::PlayerSettings>()) {
        musicVolume_ = settings->musicVolume();
        effectsVolume_ = settings->effectsVolume();
    }
    for (auto& [key, track] : tracks_) track.seen = false;
    for (AudioSource* source : engine.findComponents<AudioSource>()) {
        Track& track = tracks_[Key{source->object().id(), source}];
        track.seen = true;
        follow(*source, track, paused);
        playOneShots(*source, track);
    }
    // A source that went inactive or died falls silent.
    std::erase_if(tracks_, [this](auto& entry) {
        if (entry.second.seen) return false;
        if (entry.second.channel) mixer_.halt(*entry.second.channel);
        return true;
    });
}

void SoundPlayback::follow(const AudioSource& source, Track& track, bool paused) {
    // The counter shows a restart even when the source was playing in both frames: 2 seen and 3
    // now halts the old channel and starts the clip anew.
    const bool restarted = source.starts() > track.seenStarts;
    track.seenStarts = source.starts();
    if (track.channel && (!source.playing() || restarted)) {
        mixer_.halt(*track.channel);
        track.channel.reset();
    }
    if (restarted && source.playing())
        track.channel = mixer_.start(startOf(source, source.clip.name, source.loop));
    if (!track.channel) return;
    if (!mixer_.isPlaying(*track.channel)) {
        track.channel.reset();  // a clip played once has ended
        return;
    }
    mixer_.setVolume(*track.channel, volumeOf(source));
    mixer_.setPitch(*track.channel, source.pitch);
    if (source.spatial) mixer_.setPlacement(*track.channel, placementOf(source));
    // Only spatial sources pause with the game; music and other sounds without a place play on.
    mixer_.setPaused(*track.channel, paused && source.spatial);
}

void SoundPlayback::playOneShots(const AudioSource& source, Track& track) {
    const int fresh = std::min(source.oneShots() - track.seenOneShots, oneShotsPerFrame);
    // All are marked seen, so those above the cap are dropped and not played a frame late.
    track.seenOneShots = source.oneShots();
    if (fresh <= 0) return;
    const ChannelStart start = startOf(source, source.lastOneShot(), false);
    if (start.placement && start.placement->distance >= 255) return;  // out of hearing
    for (int k = 0; k < fresh; ++k) mixer_.start(start);
}

ChannelStart SoundPlayback::startOf(const AudioSource& source, const std::string& clip,
                                    bool loop) const {
    ChannelStart start;
    start.clip = clip;
    start.loop = loop;
    start.volume = volumeOf(source);
    start.pitch = source.pitch;
    if (source.spatial) start.placement = placementOf(source);
    return start;
}

float SoundPlayback::volumeOf(const AudioSource& source) const {
    return source.volume * (source.music ? musicVolume_ : effectsVolume_);
}

std::optional<Placement> SoundPlayback::placementOf(const AudioSource& source) const {
    const platform::Camera* listener = platform::Camera::main(*engine_);
    if (!listener) return std::nullopt;
    const platform::SceneObject& ear = listener->object();
    // Turned into the camera's own axes, with x to the right and z ahead: (1, 0, 0) gives 90
    // degrees, and (-1, 0, 0) gives -90, which becomes 270 below.
    const platform::Vec3 seen =
        glm::inverse(ear.rotation()) * (source.object().position() - ear.position());
    const float distance = glm::length(seen);
    const double degrees = std::atan2(seen.x, seen.z) * 180.0 / std::numbers::pi;
    Placement at;
    at.angle = (static_cast<int>(std::lround(degrees)) + 360) % 360;
    // Half of hearingDistance gives 0.5 * 255 = 127.5, rounded to 128.
    at.distance =
        static_cast<int>(std::lround(std::clamp(distance / hearingDistance, 0.0f, 1.0f) * 255.0f));
    return at;
}

}  // namespace app
