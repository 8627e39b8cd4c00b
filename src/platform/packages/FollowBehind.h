#pragma once
#include "platform/core/SceneObject.h"
#include "platform/packages/SightLine.h"

namespace platform {

// Puts CAMERA behind and above FOLLOWED, looking at it, with SIGHT keeping it out of walls;
// both vehicle packages' cameras keep this view of their car.
inline void placeBehind(SceneObject& camera, const SceneObject& followed, float distance,
                        float height, SightLine& sight) {
    // The sight line starts a metre above the car's base, clear of the road it stands on.
    const Vec3 pivot = followed.position() + Vec3(0.0f, 1.0f, 0.0f);
    const Vec3 behind = followed.rotation() * Vec3(0.0f, height, -distance);
    camera.setPosition(sight.clearEye(camera.engine(), pivot, followed.position() + behind));
    const Vec3 toCar = followed.position() - camera.position();
    if (glm::length(toCar) > 1e-4f)
        camera.setRotation(glm::quatLookAtLH(glm::normalize(toCar), Vec3(0, 1, 0)));
}

}  // namespace platform
