#pragma once
#include "platform/core/Behaviour.h"
#include "platform/ui/UIText.h"

namespace game {

class PlayerSettings;

// The settings panel, opened from the main menu and from the pause dialog: each button
// steps or flips one setting, which takes effect at once and is saved; the labels show the
// values each time the panel opens and after each change.
class SettingsScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<SettingsScript>& c);
    static constexpr float volumeStep = 0.1f;
    static constexpr float buttonSizeStep = 0.1f;

    platform::Ref<platform::UIText> MusicText;
    platform::Ref<platform::UIText> EffectsText;
    platform::Ref<platform::UIText> ControlsText;
    platform::Ref<platform::UIText> ButtonSizeText;
    platform::Ref<platform::UIText> AutoAccelerateText;
    platform::Ref<platform::UIText> LeftHandedText;

    void onEnable() override;

    void MusicVolumeUp();
    void MusicVolumeDown();
    void EffectsVolumeUp();
    void EffectsVolumeDown();
    void ToggleControls();
    void ButtonSizeUp();
    void ButtonSizeDown();
    void ToggleAutoAccelerate();
    void ToggleLeftHanded();

private:
    PlayerSettings* settings() const;
    void showValues();
};

}  // namespace game
