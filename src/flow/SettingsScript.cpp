/*
 * Turns presses on the settings panel into changes of PlayerSettings and shows the outcome. Each
 * button method reads the current value, passes a stepped or flipped one to the setter, then calls
 * showValues to rewrite the labels. The panel keeps no copy of the values, so PlayerSettings stays
 * the single source and its clamping shows up in the text. Without that service the buttons change
 * nothing and the labels keep their text.
 */
#include "flow/SettingsScript.h"

#include <cmath>
#include <string>

#include "game/PlayerSettings.h"
#include "platform/core/ClassBuilder.h"

namespace game {

namespace {

// Rounded to hundredths, so steps of a tenth or a quarter end exactly on their marks.
float stepped(float value, float step) { return std::round((value + step) * 100.0f) / 100.0f; }

// Rounds before the cast, since a float just below its mark would otherwise lose a whole percent;
// 0.8 reads as "80%" and a button size of 1.2 as "120%".
std::string percent(float share) {
    return std::to_string(static_cast<int>(std::lround(share * 100.0f))) + "%";
}

std::string onOff(bool on) { return on ? "On" : "Off"; }

std::string controlsName(Controls controls) {
    switch (controls) {
        case Controls::Tilt: return "Tilt";
        case Controls::Stick: return "Stick";
        // Leaves the switch for the shared return below, which also names a value outside the
        // enum.
        case Controls::Buttons: break;
    }
    return "Buttons";
}

// Buttons, then tilt, then the stick, then buttons again.
Controls nextControls(Controls controls) {
    // Buttons 0 goes to 1, tilt 1 to 2, and the stick 2 to 3 % 3 = 0. This holds only while the
    // enum's values run from 0 without gaps and lastControls is the highest.
    return static_cast<Controls>((static_cast<int>(controls) + 1) % (lastControls + 1));
}

// A label the scene leaves unset is skipped, so a panel may show fewer values.
void show(const platform::Ref<platform::UIText>& label, const std::string& text) {
    if (auto* l = label.get()) l->text = text;
}

}  // namespace

void SettingsScript::describe(platform::ClassBuilder<SettingsScript>& c) {
    c.field("MusicText", &SettingsScript::MusicText)
        .field("EffectsText", &SettingsScript::EffectsText)
        .field("ControlsText", &SettingsScript::ControlsText)
        .field("ButtonSizeText", &SettingsScript::ButtonSizeText)
        .field("AutoAccelerateText", &SettingsScript::AutoAccelerateText)
        .field("LeftHandedText", &SettingsScript::LeftHandedText)
        .op("MusicVolumeUp", &SettingsScript::MusicVolumeUp)
        .op("MusicVolumeDown", &SettingsScript::MusicVolumeDown)
        .op("EffectsVolumeUp", &SettingsScript::EffectsVolumeUp)
        .op("EffectsVolumeDown", &SettingsScript::EffectsVolumeDown)
        .op("ToggleControls", &SettingsScript::ToggleControls)
        .op("ButtonSizeUp", &SettingsScript::ButtonSizeUp)
        .op("ButtonSizeDown", &SettingsScript::ButtonSizeDown)
        .op("ToggleAutoAccelerate", &SettingsScript::ToggleAutoAccelerate)
        .op("ToggleLeftHanded", &SettingsScript::ToggleLeftHanded);
}

// Looked up at each use and null when the run has no such service, so callers test it first.
PlayerSettings* SettingsScript::settings() const { return engine().service<PlayerSettings>(); }

// Refreshes at each enabling, because the values may have changed while the panel was off.
void SettingsScript::onEnable() { showValues(); }

void SettingsScript::showValues() {
    const PlayerSettings* s = settings();
    if (!s) return;
    show(MusicText, "Music " + percent(s->musicVolume()));
    show(EffectsText, "Effects " + percent(s->effectsVolume()));
    show(ControlsText, "Controls: " + controlsName(s->controls()));
    show(ButtonSizeText, "Button size " + percent(s->buttonSize()));
    show(AutoAccelerateText, "Auto-accelerate: " + onOff(s->autoAccelerate()));
    show(LeftHandedText, "Left-handed: " + onOff(s->leftHanded()));
}

void SettingsScript::MusicVolumeUp() {
    // The setter does the limiting: from 1.0 this asks for 1.1 and the volume stays at 1.0.
    if (auto* s = settings()) s->setMusicVolume(stepped(s->musicVolume(), volumeStep));
    showValues();
}

void SettingsScript::MusicVolumeDown() {
    // The same step with its sign turned; at 0 it asks for -0.1 and stays at 0.
    if (auto* s = settings()) s->setMusicVolume(stepped(s->musicVolume(), -volumeStep));
    showValues();
}

void SettingsScript::EffectsVolumeUp() {
    if (auto* s = settings()) s->setEffectsVolume(stepped(s->effectsVolume(), volumeStep));
    showValues();
}

void SettingsScript::EffectsVolumeDown() {
    if (auto* s = settings()) s->setEffectsVolume(stepped(s->effectsVolume(), -volumeStep));
    showValues();
}

void SettingsScript::ToggleControls() {
    if (auto* s = settings()) s->setControls(nextControls(s->controls()));
    showValues();
}

void SettingsScript::ButtonSizeUp() {
    // Steps by a tenth between minButtonSize and maxButtonSize: 1.0 goes to 1.1, then 1.2, where a
    // further press changes nothing.
    if (auto* s = settings()) s->setButtonSize(stepped(s->buttonSize(), buttonSizeStep));
    showValues();
}

void SettingsScript::ButtonSizeDown() {
    if (auto* s = settings()) s->setButtonSize(stepped(s->buttonSize(), -buttonSizeStep));
    showValues();
}

void SettingsScript::ToggleAutoAccelerate() {
    if (auto* s = settings()) s->setAutoAccelerate(!s->autoAccelerate());
    showValues();
}

void SettingsScript::ToggleLeftHanded() {
    if (auto* s = settings()) s->setLeftHanded(!s->leftHanded());
    showValues();
}

}  // namespace game
