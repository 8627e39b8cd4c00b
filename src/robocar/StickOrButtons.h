#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// Shows the on-screen stick or the buttons it stands for (the car's steering pair, the
// robot's walk pad), as the player's controls setting says: the stick for a player who chose
// it, the buttons otherwise. A change in the pause dialog's settings shows at once.
class StickOrButtons : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<StickOrButtons>& c);

    platform::ObjectRef Buttons;
    platform::ObjectRef Stick;

    void onEnable() override { show(); }
    void update() override { show(); }

private:
    void show();
};

}  // namespace game
