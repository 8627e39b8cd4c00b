/*
 * Finds the level's two central objects through their static references, and searches the engine
 * by type only when the reference is empty.
 */
#include "level/LevelLookup.h"

#include "level/GameplayScript.h"
#include "level/SceneManagerG.h"
#include "platform/core/Engine.h"

namespace game {

SceneManagerG* levelManager(const platform::Engine& engine) {
    if (auto* manager = SceneManagerG::MyManager.get()) return manager;
    return engine.findComponent<SceneManagerG>();
}

GameplayScript* missionController(const platform::Engine& engine) {
    if (auto* gameplay = GameplayScript::MyGameplay.get()) return gameplay;
    return engine.findComponent<GameplayScript>();
}

}  // namespace game
