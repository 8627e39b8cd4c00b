#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A showroom wheel that spins while the garage has the shared flag set.
class WheelRotateScript1 : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<WheelRotateScript1>& c);
    static void resetStatics();

    static inline bool isrotate = false;

    void start() override;
    void update() override;
};

}  // namespace game
