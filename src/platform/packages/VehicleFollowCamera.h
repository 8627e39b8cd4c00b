#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/packages/CarController.h"
#include "platform/packages/SightLine.h"

namespace platform {

// The car controller's follow camera: keeps behind and above the car it follows, pulled in
// front of any wall between (SightLine).
class VehicleFollowCamera : public Component {
public:
    static void describe(ClassBuilder<VehicleFollowCamera>& c);
    Ref<CarController> target;
    float distance = 8.0f;
    float height = 3.0f;

    void lateUpdate() override;

private:
    SightLine sight_;
};

}  // namespace platform
