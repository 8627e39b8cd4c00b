/*
 * Shakes the camera when an explosion starts near a player, measured from centre to centre with
 * the radius itself included.
 */
#include "robocar/ExplosionCameraShake.h"

#include "platform/core/ClassBuilder.h"
#include "robocar/CameraShake.h"

namespace game {

void ExplosionCameraShake::start() {
    const platform::Vec3 here = gameObject().position();
    for (auto* player : engine().findAllWithTag("Player"))
        if (glm::length(player->position() - here) <= radius) {
            if (auto* shake = findComponent<CameraShake>()) shake->ShakeCamera();
            // One shake is enough, however many tagged objects are in reach.
            return;
        }
}

void ExplosionCameraShake::describe(platform::ClassBuilder<ExplosionCameraShake>& c) {
    c.field("radius", &ExplosionCameraShake::radius);
}

}  // namespace game
