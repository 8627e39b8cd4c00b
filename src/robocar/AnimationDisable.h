#pragma once
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"

namespace game {

// Lets an animation event stop the animation controller it plays on.
class AnimationDisable : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<AnimationDisable>& c);
    void Disable() {
        if (auto* animator = gameObject().getComponent<platform::Animator>())
            animator->setEnabled(false);
    }
};

}  // namespace game
