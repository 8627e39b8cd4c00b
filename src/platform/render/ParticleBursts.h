#pragma once
#include <vector>

#include "platform/render/DrawList.h"

namespace platform {

class ParticleEffect;

// The particles of a running effect at its present progress, in its look. The same effect,
// play and progress give the same particles in every run.
void addParticles(const ParticleEffect& effect, std::vector<Billboard>& out);

}  // namespace platform
