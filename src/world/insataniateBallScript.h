#pragma once
#include "world/BallLauncher.h"

namespace game {

// A ball launcher that keeps one ball in the world: each ball goes when the next is thrown.
class insataniateBallScript : public BallLauncher {
public:
    static void describe(platform::ClassBuilder<insataniateBallScript>& c);
    insataniateBallScript() : BallLauncher(true) {}
};

}  // namespace game
