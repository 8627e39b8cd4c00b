#pragma once
#include "platform/core/Engine.h"

namespace platform {
class PreferenceStore;
}

namespace game {

// How the player steers: with the on-screen buttons, by tilting the phone, or with an
// on-screen stick (which walks the robot too).
enum class Controls { Buttons = 0, Tilt = 1, Stick = 2 };
constexpr int lastControls = static_cast<int>(Controls::Stick);

// The player's settings for one run of the app: read from the store once when the run
// starts, written back at each change. A key never written reads as its default; a stored
// value out of its range reads as the default, with one log line (a value stored under
// another type reads as never written, as the store has it). The sound, the driving input
// and the layout of the on-screen buttons find it among the run's services.
class PlayerSettings : public platform::FrameService {
public:
    static constexpr float defaultMusicVolume = 0.8f;
    static constexpr float defaultEffectsVolume = 1.0f;
    // Much smaller and the captions no longer fit at a size a phone reads; much larger and the
    // robot's walk pad meets its weapon buttons on a 16:9 screen (the layout test checks both).
    static constexpr float minButtonSize = 0.9f;
    static constexpr float maxButtonSize = 1.2f;

    explicit PlayerSettings(platform::PreferenceStore& store);

    float musicVolume() const { return musicVolume_; }  // 0..1
    float effectsVolume() const { return effectsVolume_; }
    Controls controls() const { return controls_; }
    float buttonSize() const { return buttonSize_; }         // scale of the on-screen buttons
    bool autoAccelerate() const { return autoAccelerate_; }  // the car drives on unless braking
    bool leftHanded() const { return leftHanded_; }          // the layout mirrored

    // Each clamps to its range and writes its key.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    void setControls(Controls controls);
    void setButtonSize(float size);
    void setAutoAccelerate(bool on);
    void setLeftHanded(bool on);

private:
    platform::PreferenceStore& store_;
    float musicVolume_;
    float effectsVolume_;
    Controls controls_;
    float buttonSize_;
    bool autoAccelerate_;
    bool leftHanded_;
};

}  // namespace game
