#include "platform/packages/ThirdPersonCamera.h"

#include "platform/core/SceneObject.h"

namespace platform {

void ThirdPersonCamera::lateUpdate() {
    const SceneObject* character = target.get();
    if (!character) return;
    const Vec3 eye = character->position() + character->rotation() * offset;
    object().setPosition(eye);
    if (auto facing = lookRotation(character->position() + Vec3(0.0f, lookHeight, 0.0f) - eye))
        object().setRotation(*facing);
}

}  // namespace platform
