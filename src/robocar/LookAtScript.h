#pragma once
#include "level/GameplayHandlerScript.h"
#include "platform/core/Behaviour.h"

namespace game {

// Keeps its object turned toward the vehicle the player chose in the garage, in free drive.
class LookAtScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<LookAtScript>& c);

    platform::ObjectRef Target;
    platform::Ref<GameplayHandlerScript> handler;

    void start() override;
    void update() override;
};

}  // namespace game
