/*
 * Works out the pitch afresh from the body's current speed on each update and keeps no state
 * between calls. Without an audio source it does nothing; without a body the idle pitch holds.
 */
#include "platform/packages/EngineSound.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace platform {

void EngineSound::describe(ClassBuilder<EngineSound>& c) {
    c.field("idlePitch", &EngineSound::idlePitch)
        .field("topPitch", &EngineSound::topPitch)
        .field("topSpeed", &EngineSound::topSpeed);
}

void EngineSound::update() {
    auto* source = object().getComponent<AudioSource>();
    if (!source) return;
    const auto* body = object().getComponent<RigidBody>();
    const float speed = body ? glm::length(body->velocity()) : 0.0f;
    // A top speed of 0 or below gives share 0, so nothing is divided by zero. At speed 17.5 of 35
    // the share is 0.5 and the pitch 0.7 + 1.1 * 0.5 = 1.25.
    const float share = topSpeed > 0.0f ? std::clamp(speed / topSpeed, 0.0f, 1.0f) : 0.0f;
    source->pitch = idlePitch + (topPitch - idlePitch) * share;
}

}  // namespace platform
