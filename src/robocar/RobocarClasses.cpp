#include "robocar/RobocarClasses.h"

#include "level/GameplayScript.h"
#include "platform/core/ClassRegistry.h"
#include "platform/packages/ProjectileLauncher.h"
#include "platform/packages/ShooterBullet.h"
#include "robocar/EffectBlast.h"
#include "robocar/ExplodingProjectile.h"
#include "robocar/ExplosionPhysicsForce.h"
#include "robocar/RoboEventScript.h"
#include "robocar/TargetScriptPlayer.h"
#include "robocar/bazokaHitScript.h"

namespace game {

void registerRobocarClasses() {
    auto& registry = platform::ClassRegistry::instance();
    registry.add<TargetScriptPlayer>("TargetScriptPlayer");
    registry.add<ExplodingProjectile>("ExplodingProjectile");
    registry.add<ExplosionPhysicsForce>("ExplosionPhysicsForce");
    registry.add<RoboEventScript>("RoboEventScript");
    registry.add<bazokaHitScript>("bazokaHitScript");
    registry.add<EffectBlast>("EffectBlast");

    // Held guns stop repeating once the level has ended.
    platform::ProjectileLauncher::holdFireAllowed = [] { return !GameplayScript::isGameComplete; };
    // A shooter bullet on the player's layer hurts the body it struck, or the one it is part of.
    platform::ShooterBullet::playerHit = [](platform::SceneObject& struck) {
        if (auto* player = struck.getComponentInParent<TargetScriptPlayer>()) player->Damage();
    };
}

}  // namespace game
