#include "platform/packages/VehicleFollowCamera.h"

#include "platform/packages/FollowBehind.h"

namespace platform {

void VehicleFollowCamera::lateUpdate() {
    if (CarController* car = target.get())
        placeBehind(object(), car->object(), distance, height, sight_);
}

}  // namespace platform
