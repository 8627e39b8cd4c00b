#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// Sits on the driving controls: the first time they show in a level, a player who chose tilt
// steering in the settings starts with tilt on, as if the tilt switch had been pressed.
class DrivingPreferences : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<DrivingPreferences>& c);

    platform::ObjectRef TiltButton;  // the switch that turns tilt steering on

    void start() override;
};

}  // namespace game
