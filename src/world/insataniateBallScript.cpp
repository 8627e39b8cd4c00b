/*
 * Leaves its whole description to describeLauncher, adding nothing of its own.
 */
#include "world/insataniateBallScript.h"

namespace game {

void insataniateBallScript::describe(platform::ClassBuilder<insataniateBallScript>& c) {
    describeLauncher(c);
}

}  // namespace game
