#pragma once
#include "world/BallLauncher.h"

namespace game {

// A ball launcher whose balls stay in the world until something else removes them.
class insataniateBallScript1 : public BallLauncher {
public:
    static void describe(platform::ClassBuilder<insataniateBallScript1>& c);
    insataniateBallScript1() : BallLauncher(false) {}
};

}  // namespace game
