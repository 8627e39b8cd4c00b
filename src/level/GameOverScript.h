#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// The scene's hook for giving up the revive.
class GameOverScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<GameOverScript>& c);

    void EventCall();
};

}  // namespace game
