#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// Spins its object about its own forward axis.
class WheelRotateScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<WheelRotateScript>& c);

    int speed = 0;  // degrees per second

    void update() override;
};

}  // namespace game
