#include "game/GameClasses.h"

#include "flow/FlowClasses.h"
#include "garage/GarageClasses.h"
#include "level/LevelClasses.h"

namespace game {

void registerGameClasses() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    registerFlowClasses();
    registerLevelClasses();
    registerGarageClasses();
}

}  // namespace game
