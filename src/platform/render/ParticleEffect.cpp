#include "platform/render/ParticleEffect.h"

#include "platform/core/Engine.h"

namespace platform {

void ParticleEffect::Play() {
    if (!isActiveAndEnabled()) return;
    remaining_ = duration;
    ++plays_;
}

void ParticleEffect::update() {
    if (remaining_ > 0.0f) remaining_ -= engine().deltaTime();
}

}  // namespace platform
