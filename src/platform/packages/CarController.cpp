#include "platform/packages/CarController.h"

#include "platform/core/SceneObject.h"

namespace platform {

void VehicleFollowCamera::lateUpdate() {
    CarController* car = target.get();
    if (!car) return;
    SceneObject& followed = car->object();
    const Vec3 behind = followed.rotation() * Vec3(0.0f, height, -distance);
    object().setPosition(followed.position() + behind);
    const Vec3 toCar = followed.position() - object().position();
    if (glm::length(toCar) > 1e-4f)
        object().setRotation(glm::quatLookAtLH(glm::normalize(toCar), Vec3(0, 1, 0)));
}

}  // namespace platform
