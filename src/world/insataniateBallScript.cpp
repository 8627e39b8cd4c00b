/*
 * Hands the class builder to the launcher base, adding no fields itself.
 */
#include "world/insataniateBallScript.h"

#include "platform/core/ClassBuilder.h"

namespace game {

void insataniateBallScript::describe(platform::ClassBuilder<insataniateBallScript>& c) {
    describeLauncher(c);
}

}  // namespace game
