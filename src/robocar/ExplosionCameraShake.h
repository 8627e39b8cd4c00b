#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// On an explosion: when it starts up within `radius` of a player body, the scene's camera
// shakes.
class ExplosionCameraShake : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<ExplosionCameraShake>& c);

    float radius = 15.0f;

    void start() override;
};

}  // namespace game
