/*
 * Enters the behaviour classes of the world folder in the one shared class registry, each under a
 * string name. A new class here needs its header included and a line of its own in
 * registerWorldClasses.
 */
#include "world/WorldClasses.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/ClassRegistry.h"
#include "world/DistanceScriptTest.h"
#include "world/EnemyHitFlash.h"
#include "world/TargetScript.h"
#include "world/TrafficHandlerScript.h"
#include "world/VelocityScript.h"
#include "world/WheelRotateScript.h"
#include "world/insataniateBallScript.h"
#include "world/gunHandlerScriptEnemys.h"
#include "world/insataniateBallScript1.h"
#include "world/policeChaseTargetScript.h"
#include "world/textureoffset.h"

namespace game {

void registerWorldClasses() {
    auto& registry = platform::ClassRegistry::instance();
    // The name is a separate string that the compiler does not check against the class, so
    // renaming a class leaves its registered name as it was until the string is edited too.
    registry.add<TargetScript>("TargetScript");
    registry.add<EnemyHitFlash>("EnemyHitFlash");
    registry.add<TrafficHandlerScript>("TrafficHandlerScript");
    registry.add<VelocityScript>("VelocityScript");
    registry.add<insataniateBallScript>("insataniateBallScript");
    registry.add<insataniateBallScript1>("insataniateBallScript1");
    registry.add<textureoffset>("textureoffset");
    registry.add<WheelRotateScript>("WheelRotateScript");
    registry.add<DistanceScriptTest>("DistanceScriptTest");
    registry.add<gunHandlerScriptEnemys>("gunHandlerScriptEnemys");
    registry.add<policeChaseTargetScript>("policeChaseTargetScript");
}

}  // namespace game
