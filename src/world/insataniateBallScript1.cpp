/*
 * Hands its class builder to describeLauncher and describes nothing further itself.
 */
#include "world/insataniateBallScript1.h"

namespace game {

void insataniateBallScript1::describe(platform::ClassBuilder<insataniateBallScript1>& c) {
    describeLauncher(c);
}

}  // namespace game
