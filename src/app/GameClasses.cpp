#include "app/GameClasses.h"

#include "flow/FlowClasses.h"
#include "game/Layers.h"
#include "garage/GarageClasses.h"
#include "level/GameplayScript.h"
#include "level/LevelClasses.h"
#include "platform/core/SceneObject.h"
#include "platform/packages/ProjectileLauncher.h"
#include "platform/packages/ShooterBullet.h"
#include "robocar/RobocarClasses.h"
#include "robocar/TargetScriptPlayer.h"
#include "world/WorldClasses.h"

namespace app {

namespace {
void connectHooks() {
    // Held guns stop repeating once the level has ended.
    platform::ProjectileLauncher::holdFireAllowed = [] {
        return !game::GameplayScript::isGameComplete;
    };
    // A shooter bullet on the player's layer hurts the body it struck, or the one it is part of.
    platform::ShooterBullet::struckObject = [](platform::SceneObject& struck) {
        if (struck.layer() != game::layers::Player) return;
        if (auto* player = struck.getComponentInParent<game::TargetScriptPlayer>())
            player->Damage();
    };
}
}  // namespace

void registerGameClasses() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    game::registerFlowClasses();
    game::registerLevelClasses();
    game::registerGarageClasses();
    game::registerWorldClasses();
    game::registerRobocarClasses();
    connectHooks();
}

}  // namespace app
