#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// Lets an animation event hide the object it plays on.
class AnimEvent : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<AnimEvent>& c);
    void OffObject() { gameObject().setActive(false); }
};

}  // namespace game
