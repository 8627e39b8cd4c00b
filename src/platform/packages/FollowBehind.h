#pragma once
#include "platform/core/SceneObject.h"

namespace platform {

// Puts CAMERA behind and above FOLLOWED, looking at it; both vehicle packages' cameras
// keep this view of their car.
inline void placeBehind(SceneObject& camera, const SceneObject& followed, float distance,
                        float height) {
    const Vec3 behind = followed.rotation() * Vec3(0.0f, height, -distance);
    camera.setPosition(followed.position() + behind);
    const Vec3 toCar = followed.position() - camera.position();
    if (glm::length(toCar) > 1e-4f)
        camera.setRotation(glm::quatLookAtLH(glm::normalize(toCar), Vec3(0, 1, 0)));
}

}  // namespace platform
