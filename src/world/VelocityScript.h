#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace game {

// A truck spawner: one copy of the truck at its spot at a time, each living WaitTime seconds.
class VelocityScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<VelocityScript>& c);

    float WaitTime = 1.7f;
    std::string Truck;

    void start() override;
    platform::Sequence Trk();
};

}  // namespace game
