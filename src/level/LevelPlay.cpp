/*
 * Takes the level number from the manager if there is one, otherwise from the store, passed
 * through playableLevel.
 */
#include "level/LevelPlay.h"

#include "game/PreferenceKeys.h"
#include "game/Progress.h"
#include "platform/store/PreferenceStore.h"

namespace game {

int levelInPlay(const platform::Engine& engine, const SceneManagerG* manager) {
    if (manager) return manager->levelNo;
    return playableLevel(
        engine.service<platform::PreferenceStore>()->getInt(keys::CurrentLevel, 1));
}

}  // namespace game
