/*
 * Measures once, at start, from the explosion to each "Player" object and shakes the camera if one
 * is within radius, the limit included.
 */
#include "robocar/ExplosionCameraShake.h"

#include "robocar/CameraShake.h"

namespace game {

void ExplosionCameraShake::start() {
    const platform::Vec3 here = gameObject().position();
    for (auto* player : engine().findAllWithTag("Player"))
        if (glm::length(player->position() - here) <= radius) {
            if (auto* shake = findComponent<CameraShake>()) shake->ShakeCamera();
            // Stops at the first body in range, so several nearby bodies still give one shake.
            return;
        }
}

}  // namespace game
