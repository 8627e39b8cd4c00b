#include "level/LevelClasses.h"

#include "level/GameplayHandlerScript.h"
#include "level/GameplayScript.h"
#include "level/SceneManagerG.h"
#include "platform/core/ClassRegistry.h"

namespace game {

void registerLevelClasses() {
    auto& registry = platform::ClassRegistry::instance();
    registry.add<SceneManagerG>("SceneManagerG");
    registry.add<GameplayScript>("GameplayScript");
    registry.add<GameplayHandlerScript>("GameplayHandlerScript");
}

}  // namespace game
