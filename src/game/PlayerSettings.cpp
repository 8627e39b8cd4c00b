/*
 * Loads the player's settings from the preference store, checks them, and writes each change
 * straight back. The constructor reads every key once; after that the getters answer from the
 * members and the store is only written to. Reading and setting treat a bad number differently: a
 * stored volume of 1.5 is replaced by the default, while a setter given 1.5 clamps it to 1.0.
 */
#include "game/PlayerSettings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/PreferenceKeys.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

namespace game {

namespace {

// Logs the refused value and hands back the fallback, so a reader can reject and return in one
// statement.
template <class T>
T outOfRange(const char* key, const std::string& stored, T fallback) {
    platform::logLine(std::string("Settings: ") + key + " = " + stored +
                      " is out of range; using " + std::to_string(fallback));
    return fallback;
}

float readFloat(const platform::PreferenceStore& store, const char* key, float min, float max,
                float fallback) {
    // A key never written is normal on a first run, so it returns before the range check and logs
    // nothing.
    if (!store.has(key)) return fallback;
    const float stored = store.getFloat(key, fallback);
    // Both ends of the range are allowed, which the setters need, as clamping can store exactly
    // min or max.
    if (std::isfinite(stored) && stored >= min && stored <= max) return stored;
    return outOfRange(key, store.describe(key).value_or(""), fallback);
}

// Needs no test for a missing key: getInt then gives the fallback, which passes the check as long
// as it lies within 0 to last.
int readChoice(const platform::PreferenceStore& store, const char* key, int last, int fallback) {
    const int stored = store.getInt(key, fallback);
    if (stored >= 0 && stored <= last) return stored;
    return outOfRange(key, std::to_string(stored), fallback);
}

}  // namespace

// Only reads: a rejected value stays in the store until its setter is next called. The two
// switches are choices of 0 or 1, so a stored 2 is logged and reads as off.
PlayerSettings::PlayerSettings(platform::PreferenceStore& store)
    : store_(store),
      musicVolume_(readFloat(store, keys::MusicVolume, 0.0f, 1.0f, defaultMusicVolume)),
      effectsVolume_(readFloat(store, keys::EffectsVolume, 0.0f, 1.0f, defaultEffectsVolume)),
      controls_(static_cast<Controls>(readChoice(store, keys::Controls, lastControls, 0))),
      buttonSize_(readFloat(store, keys::ButtonSize, minButtonSize, maxButtonSize, 1.0f)),
      autoAccelerate_(readChoice(store, keys::AutoAccelerate, 1, 0) == 1),
      leftHanded_(readChoice(store, keys::LeftHanded, 1, 0) == 1) {}

void PlayerSettings::setMusicVolume(float volume) {
    // Clamped before it is kept and stored, so the member and the saved value agree and the next
    // start accepts it.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    store_.setFloat(keys::MusicVolume, musicVolume_);
}

void PlayerSettings::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    store_.setFloat(keys::EffectsVolume, effectsVolume_);
}

void PlayerSettings::setControls(Controls controls) {
    controls_ = controls;
    store_.setInt(keys::Controls, static_cast<int>(controls));
}

void PlayerSettings::setButtonSize(float size) {
    buttonSize_ = std::clamp(size, minButtonSize, maxButtonSize);
    store_.setFloat(keys::ButtonSize, buttonSize_);
}

void PlayerSettings::setAutoAccelerate(bool on) {
    autoAccelerate_ = on;
    store_.setInt(keys::AutoAccelerate, on ? 1 : 0);
}

void PlayerSettings::setLeftHanded(bool on) {
    leftHanded_ = on;
    store_.setInt(keys::LeftHanded, on ? 1 : 0);
}

}  // namespace game
