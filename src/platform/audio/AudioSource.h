#pragma once
#include <string>

#include "platform/audio/ClipName.h"
#include "platform/core/Component.h"

namespace platform {

// A sound emitter. Headless it records what was asked of it; the app's audio device
// plays what is playing and each new one-shot.
class AudioSource : public Component {
public:
    static void describe(ClassBuilder<AudioSource>& c);

    ClipName clip;
    bool playOnEnable = false;
    bool loop = false;
    float volume = 1.0f;
    bool spatial = false;  // heard from where it stands, seen from the main camera
    bool music = false;    // follows the music volume; every other source the effects volume
    float pitch = 1.0f;    // playback rate (the engine's sound follows the car's speed)

    void Play();
    // CLIP once over whatever the source plays; shots overlap this way.
    void PlayOneShot(const std::string& oneShotClip);
    void Stop();
    bool playing() const { return playing_; }
    // Every Play and one-shot that sounded.
    int plays() const { return starts_ + oneShots_; }
    int starts() const { return starts_; }
    int oneShots() const { return oneShots_; }
    const std::string& lastOneShot() const { return lastOneShot_; }

    void onEnable() override;
    void onDisable() override { playing_ = false; }

private:
    bool playing_ = false;
    int starts_ = 0;
    int oneShots_ = 0;
    std::string lastOneShot_;
};

}  // namespace platform
