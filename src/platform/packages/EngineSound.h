#pragma once
#include "platform/core/Component.h"

namespace platform {

// The note of a vehicle's engine: every frame the pitch of the audio source on its object
// follows the speed of the rigid body there, from `idlePitch` at rest to `topPitch` at
// `topSpeed` (units a second) and beyond.
class EngineSound : public Component {
public:
    static void describe(ClassBuilder<EngineSound>& c);

    float idlePitch = 0.7f;
    float topPitch = 1.8f;
    float topSpeed = 35.0f;

    void update() override;
};

}  // namespace platform
