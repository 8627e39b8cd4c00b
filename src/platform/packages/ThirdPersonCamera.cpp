/*
 * Places a camera relative to a character's position and heading on each lateUpdate. The wanted
 * place goes through the sight line, which alone carries state from frame to frame, and the camera
 * then turns from where it really ended up toward the aim point.
 */
#include "platform/packages/ThirdPersonCamera.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/SceneObject.h"

namespace platform {

void ThirdPersonCamera::lateUpdate() {
    const SceneObject* character = target.get();
    if (!character) return;
    const Quat facing = character->rotation();
    // For an unturned character at the origin the defaults give (0.8, 2, -4) here and (0.8, 1.5,
    // 4) for the aim. Both share the shoulder offset, so the unblocked view runs parallel to the
    // heading.
    const Vec3 wanted = character->position() + facing * Vec3(shoulder, height, -distance);
    const Vec3 aim = character->position() + facing * Vec3(shoulder, lookHeight, distance);
    // The sight line runs up the character's middle, which no wall reaches into.
    const Vec3 middle = character->position() + Vec3(0.0f, lookHeight, 0.0f);
    const Vec3 eye = sight_.clearEye(engine(), middle, wanted);
    object().setPosition(eye);
    if (auto look = lookRotation(aim - eye)) object().setRotation(*look);
}

void ThirdPersonCamera::describe(ClassBuilder<ThirdPersonCamera>& c) {
    c.field("target", &ThirdPersonCamera::target)
        .field("shoulder", &ThirdPersonCamera::shoulder)
        .field("height", &ThirdPersonCamera::height)
        .field("distance", &ThirdPersonCamera::distance)
        .field("lookHeight", &ThirdPersonCamera::lookHeight);
}

}  // namespace platform
