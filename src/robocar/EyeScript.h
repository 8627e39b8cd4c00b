#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// Puts the crosshair on whatever lies straight ahead within 20 units, or back at its rest
// place (its parent's origin) when nothing does.
class EyeScript : public platform::Behaviour {
public:
    static constexpr float reach = 20.0f;
    static void describe(platform::ClassBuilder<EyeScript>& c);

    platform::ObjectRef CrossHair;

    void update() override;
};

}  // namespace game
