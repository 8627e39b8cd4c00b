/*
 * Shows which levels are open and carries a chosen one into the gameplay scene. A click stores the
 * level and shows the loading image, then two timed calls follow: LoadAd after 0.1 seconds and
 * LoadLevel one second after that. The preference store carries the choice across the scene
 * change.
 */
#include "flow/LevelSelectionScript.h"

#include <algorithm>

#include "game/Adverts.h"
#include "game/PreferenceKeys.h"
#include "game/Progress.h"
#include "game/SceneArrays.h"
#include "platform/ads/AdsFacade.h"
#include "platform/core/ClassBuilder.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/UIImage.h"

namespace game {

void LevelSelectionScript::describe(platform::ClassBuilder<LevelSelectionScript>& c) {
    c.uses<platform::PreferenceStore>().uses<platform::AdsFacade>();
    c.field("locks", &LevelSelectionScript::locks)
        .field("Loading", &LevelSelectionScript::Loading)
        .op("LevelButtonClicked", &LevelSelectionScript::LevelButtonClicked)
        .op("LoadAd", &LevelSelectionScript::LoadAd)
        .op("LoadLevel", &LevelSelectionScript::LoadLevel);
}

void LevelSelectionScript::start() {
    setTimeScale(1.0f);
    const int unlocked = unlockedLevels(store());
    // All locks go on first, so the result depends on the count alone: with 3 unlocked, locks 0 to
    // 2 go off again and the rest stay on.
    for (int i = 0; i < levelCount; ++i) setEntryActive(locks, i, true);
    // "totalLevels" reaches 11 after the last level: every lock is then off.
    for (int i = 0; i < std::min(unlocked, levelCount); ++i) setEntryActive(locks, i, false);
}

void LevelSelectionScript::LevelButtonClicked(int level) {
    // Buttons count from 0 and saved levels from 1: button 0 stores level 1.
    store().setInt(keys::CurrentLevel, level + 1);
    invoke(&LevelSelectionScript::LoadAd, 0.1);
    if (auto* loading = Loading.get())
        if (auto* image = loading->getComponent<platform::UIImage>()) image->setEnabled(true);
}

void LevelSelectionScript::LoadAd() {
    // Scheduled before the advert is asked for, so the level loads whether or not one is ready.
    invoke(&LevelSelectionScript::LoadLevel, 1.0);
    showInterstitialIfAvailable(ads());
}

void LevelSelectionScript::LoadLevel() { loadScene("Gameplay"); }

}  // namespace game
