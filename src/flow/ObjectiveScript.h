#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// Ends the level intro: the intro's animation calls EventCall on its last frame.
class ObjectiveScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<ObjectiveScript>& c);

    platform::ObjectRef SkipButtton;
    platform::ObjectRef ObjectiveDia;

    void EventCall();
};

}  // namespace game
