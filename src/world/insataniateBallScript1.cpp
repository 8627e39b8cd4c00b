/*
 * Describes itself wholly through the launcher base, with no fields added.
 */
#include "world/insataniateBallScript1.h"

#include "platform/core/ClassBuilder.h"

namespace game {

void insataniateBallScript1::describe(platform::ClassBuilder<insataniateBallScript1>& c) {
    describeLauncher(c);
}

}  // namespace game
