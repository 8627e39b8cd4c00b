#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/UIText.h"

namespace game {

// Shows the player's vehicle speed, as last stored by the vehicle, as a whole number.
class SpeedMeter : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<SpeedMeter>& c);

    float BusSpeed = 0.0f;
    platform::Ref<platform::UIText> busSpeedText;

    void update() override;
};

}  // namespace game
