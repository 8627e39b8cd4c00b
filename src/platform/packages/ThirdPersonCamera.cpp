/*
 * Derives the camera's pose from the target's position and rotation, and leaves both as they are
 * when the target is gone.
 */
#include "platform/packages/ThirdPersonCamera.h"

#include "platform/core/SceneObject.h"

namespace platform {

void ThirdPersonCamera::lateUpdate() {
    const SceneObject* character = target.get();
    if (!character) return;
    const Quat facing = character->rotation();
    const Vec3 eye = character->position() + facing * Vec3(shoulder, height, -distance);
    // The shoulder offset cancels out in aim - eye, which with the defaults is (0, -0.5, 8) in the
    // character's frame.
    const Vec3 aim = character->position() + facing * Vec3(shoulder, lookHeight, distance);
    object().setPosition(eye);
    if (auto look = lookRotation(aim - eye)) object().setRotation(*look);
}

}  // namespace platform
