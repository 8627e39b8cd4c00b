#include "platform/packages/VehicleCameraController.h"

#include "platform/packages/FollowBehind.h"

namespace platform {

void VehicleCameraController::lateUpdate() {
    if (SceneObject* vehicle = target.get())
        placeBehind(object(), *vehicle, distance, height, sight_);
}

}  // namespace platform
