/*
 * Keeps a camera behind a vehicle by handing its settings to placeBehind on each lateUpdate. The
 * sight line is a member because it must remember its reach between frames. Without a target the
 * camera is left where it is.
 */
#include "platform/packages/VehicleCameraController.h"

#include "platform/core/ClassBuilder.h"
#include "platform/packages/FollowBehind.h"

namespace platform {

void VehicleCameraController::lateUpdate() {
    if (SceneObject* vehicle = target.get())
        placeBehind(object(), *vehicle, distance, height, sight_);
}

void VehicleCameraController::describe(ClassBuilder<VehicleCameraController>& c) {
    c.field("target", &VehicleCameraController::target)
        .field("distance", &VehicleCameraController::distance)
        .field("height", &VehicleCameraController::height)
        .op("clearTarget", &VehicleCameraController::clearTarget);
}

}  // namespace platform
