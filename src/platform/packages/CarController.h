#pragma once
#include "platform/core/ClassBuilder.h"
#include "platform/core/Component.h"

namespace platform {

// The first vehicle package's car controller; with the engine off the car does not drive.
class CarController : public Component {
public:
    static void describe(ClassBuilder<CarController>& c) {
        c.field("engineOn", &CarController::engineOn).field("maxSpeed", &CarController::maxSpeed);
    }
    bool engineOn = true;
    float maxSpeed = 20.0f;
};

// Its follow camera: keeps behind and above the car it follows.
class VehicleFollowCamera : public Component {
public:
    static void describe(ClassBuilder<VehicleFollowCamera>& c) {
        c.field("target", &VehicleFollowCamera::target)
            .field("distance", &VehicleFollowCamera::distance)
            .field("height", &VehicleFollowCamera::height);
    }
    Ref<CarController> target;
    float distance = 8.0f;
    float height = 3.0f;

    void lateUpdate() override;
};

}  // namespace platform
