/*
 * Adds the behaviours of the menus, the level intro, the countdown and the settings panel to the
 * one shared class registry.
 */
#include "flow/FlowClasses.h"

#include "flow/IntroFlyOver.h"
#include "flow/LevelObjective.h"
#include "flow/LevelSelectionScript.h"
#include "flow/MainMenuScript.h"
#include "flow/ObjectiveScript.h"
#include "flow/SettingsScript.h"
#include "flow/StartSceneHandler.h"
#include "flow/skipButtonScript.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/ClassRegistry.h"

namespace game {

void registerFlowClasses() {
    auto& registry = platform::ClassRegistry::instance();
    // Each class goes in under a string spelled like its C++ name; the string is separate from the
    // type, so renaming a class does not rename its entry.
    registry.add<MainMenuScript>("MainMenuScript");
    registry.add<LevelSelectionScript>("LevelSelectionScript");
    registry.add<ObjectiveScript>("ObjectiveScript");
    registry.add<LevelObjective>("LevelObjective");
    registry.add<IntroFlyOver>("IntroFlyOver");
    registry.add<skipButtonScript>("skipButtonScript");
    registry.add<StartSceneHandler>("StartSceneHandler");
    registry.add<SettingsScript>("SettingsScript");
}

}  // namespace game
