/*
 * Gathers the class registration of all the game's folders behind one call that can be repeated
 * without adding a class twice.
 */
#include "game/GameClasses.h"

#include "flow/FlowClasses.h"
#include "garage/GarageClasses.h"
#include "level/LevelClasses.h"
#include "robocar/RobocarClasses.h"
#include "world/WorldClasses.h"

namespace game {

void registerGameClasses() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    registerFlowClasses();
    registerLevelClasses();
    registerGarageClasses();
    registerWorldClasses();
    registerRobocarClasses();
}

}  // namespace game
