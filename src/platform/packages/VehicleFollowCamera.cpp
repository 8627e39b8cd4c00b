/*
 * Hands the target car's object, both offsets and the camera's own sight state to placeBehind on
 * each late update; when the handle gives no car, the camera stays put.
 */
#include "platform/packages/VehicleFollowCamera.h"

#include "platform/core/ClassBuilder.h"
#include "platform/packages/FollowBehind.h"

namespace platform {

void VehicleFollowCamera::lateUpdate() {
    if (CarController* car = target.get())
        placeBehind(object(), car->object(), distance, height, sight_);
}

void VehicleFollowCamera::describe(ClassBuilder<VehicleFollowCamera>& c) {
    c.field("target", &VehicleFollowCamera::target)
        .field("distance", &VehicleFollowCamera::distance)
        .field("height", &VehicleFollowCamera::height);
}

}  // namespace platform
