#pragma once
#include <string>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Component.h"

namespace platform {

// A sound emitter. Headless it records what was asked of it; the app's audio device
// plays what is playing.
class AudioSource : public Component {
public:
    static void describe(ClassBuilder<AudioSource>& c);

    std::string clip;
    bool playOnEnable = false;
    bool loop = false;

    void Play();
    void PlayOneShot(const std::string& oneShotClip);
    void Stop();
    bool playing() const { return playing_; }
    int plays() const { return plays_; }
    const std::string& lastOneShot() const { return lastOneShot_; }

    void onEnable() override;
    void onDisable() override { playing_ = false; }

private:
    bool playing_ = false;
    int plays_ = 0;
    std::string lastOneShot_;
};

}  // namespace platform
