/*
 * Builds a game run on an in-memory store set to level 10, then loads the scene and repeats the
 * level's own release and spawn calls until none are left.
 */
#include "HeaviestLevel.h"

#include "app/Paths.h"
#include "game/PreferenceKeys.h"
#include "level/GameplayScript.h"
#include "level/SceneManagerG.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace bench {

bool openWithEveryEnemyOut(platform::Engine& engine) {
    engine.loadSceneNow("Gameplay");
    engine.runFrame(1.0 / 60.0);  // start-ups: the mission controller registers itself
    auto* manager = engine.findComponent<game::SceneManagerG>();
    game::GameplayScript* gameplay = game::GameplayScript::MyGameplay.get();
    if (!manager || !gameplay) return false;
    manager->LevelOn();
    // Each loop relies on its call to lower the count it tests; a null group skips the first.
    platform::SceneObject* group = manager->levels.back().get();
    while (group && group->childCount() > 0) gameplay->AiLevels();
    while (gameplay->InstaniateAi > 0) gameplay->AiInsta();
    return true;
}

namespace {

std::unique_ptr<platform::PreferenceStore> lastLevelStore() {
    auto store = platform::PreferenceStore::inMemory();
    store->setInt(game::keys::CurrentLevel, 10);
    return store;
}

}  // namespace

// Members initialise in declaration order: run_ is built from *store_, and opened_ needs run_'s
// engine, so that order must stay.
HeaviestLevelRun::HeaviestLevelRun()
    : store_(lastLevelStore()),
      run_(app::assetsDir(), *store_, platform::LocalAds::Mode::Scripted),
      opened_(openWithEveryEnemyOut(run_.engine())) {}

}  // namespace bench
