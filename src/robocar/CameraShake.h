#pragma once
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"

namespace game {

// Fires the shake animation of a camera.
class CameraShake : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<CameraShake>& c);

    platform::Ref<platform::Animator> CamerShakeAnimator;

    void ShakeCamera() {
        if (auto* animator = CamerShakeAnimator.get()) animator->SetTrigger("CameraShakeTrigger");
    }
};

}  // namespace game
