/*
 * Adds the six garage behaviours to the shared class registry, each under a string equal to its
 * class name. A further behaviour needs its own include and add line here to be registered with
 * the others.
 */
#include "garage/GarageClasses.h"

#include "garage/CarSelectionScript.h"
#include "garage/MoveCamera.h"
#include "garage/SpeedMeter.h"
#include "garage/WheelRotateScript1.h"
#include "garage/chestCashScript.h"
#include "garage/rewardCardScript.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/ClassRegistry.h"

namespace game {

void registerGarageClasses() {
    auto& registry = platform::ClassRegistry::instance();
    registry.add<CarSelectionScript>("CarSelectionScript");
    registry.add<MoveCamera>("MoveCamera");
    registry.add<WheelRotateScript1>("WheelRotateScript1");
    registry.add<SpeedMeter>("SpeedMeter");
    registry.add<chestCashScript>("chestCashScript");
    registry.add<rewardCardScript>("rewardCardScript");
}

}  // namespace game
