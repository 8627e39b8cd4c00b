/*
 * Enters the level's component classes in the shared class registry, each under a string equal to
 * its C++ name.
 */
#include "level/LevelClasses.h"

#include "level/AllMissionsCompleteScript.h"
#include "level/CompleteFailScript.h"
#include "level/GameOverScript.h"
#include "level/GameplayHandlerScript.h"
#include "level/GameplayScript.h"
#include "level/HealthScriptHandler.h"
#include "level/OfferCountdown.h"
#include "level/SceneManagerG.h"
#include "level/lastCheckPointScript.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/ClassRegistry.h"

namespace game {

void registerLevelClasses() {
    auto& registry = platform::ClassRegistry::instance();
    // The type argument picks the class and the string sets the name it is entered under, so
    // renaming a class in C++ leaves its entry name as it was until the string changes too.
    registry.add<SceneManagerG>("SceneManagerG");
    registry.add<OfferCountdown>("OfferCountdown");
    registry.add<GameplayScript>("GameplayScript");
    registry.add<GameplayHandlerScript>("GameplayHandlerScript");
    registry.add<lastCheckPointScript>("lastCheckPointScript");
    registry.add<CompleteFailScript>("CompleteFailScript");
    registry.add<GameOverScript>("GameOverScript");
    registry.add<HealthScriptHandler>("HealthScriptHandler");
    registry.add<AllMissionsCompleteScript>("AllMissionsCompleteScript");
}

}  // namespace game
