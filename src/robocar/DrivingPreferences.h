#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "robocar/VehicleStandardInput.h"

namespace game {

// Sits on the driving controls and brings the player's driving settings to them: the first
// time they show in a level, a player who chose tilt steering starts with tilt on, as if the
// tilt switch had been pressed; and while they show, the cars they drive accelerate on their
// own if the player chose that. Hidden (intro, pause, the level's end) nothing drives on, and
// a change made in the pause dialog's settings holds from the moment they show again.
class DrivingPreferences : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<DrivingPreferences>& c);

    platform::ObjectRef TiltButton;  // the switch that turns tilt steering on
    std::vector<platform::Ref<VehicleStandardInput>> Drivers;  // what the controls drive

    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    void setAutoAccelerate(bool on);
};

}  // namespace game
