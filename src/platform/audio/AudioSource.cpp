/*
 * Keeps the state and counters of a sound source, which change only while the component is active,
 * except that stopping works at any time.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/SceneObject.h"

namespace platform {

void AudioSource::describe(ClassBuilder<AudioSource>& c) {
    c.field("clip", &AudioSource::clip)
        .field("playOnEnable", &AudioSource::playOnEnable)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume)
        .field("spatial", &AudioSource::spatial)
        .field("music", &AudioSource::music)
        .field("pitch", &AudioSource::pitch)
        .op("Play", &AudioSource::Play)
        .op("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    // Calling Play on a source already playing counts as another start, so a change in the count
    // reveals a restart that playing_ alone would hide.
    playing_ = true;
    ++starts_;
}

void AudioSource::PlayOneShot(const std::string& oneShotClip) {
    if (!isActiveAndEnabled()) return;
    lastOneShot_ = oneShotClip;
    ++oneShots_;
}

void AudioSource::Stop() { playing_ = false; }

void AudioSource::onEnable() {
    if (playOnEnable) Play();
}

}  // namespace platform
