#pragma once

namespace platform {
class Engine;
}

namespace game {

class GameplayScript;
class SceneManagerG;

// The level's root and its mission controller, found one way: the instance that registered
// itself (at the root's creation, at the controller's start-up), else the first active one
// by type. Classes whose own rules name another route (a lookup by type at start-up, the
// static field itself) keep theirs.
SceneManagerG* levelManager(const platform::Engine& engine);
GameplayScript* missionController(const platform::Engine& engine);

}  // namespace game
