#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/packages/SightLine.h"

namespace platform {

// The second vehicle package's camera: while enabled it keeps its object behind and above
// the vehicle it follows, looking at it, pulled in front of any wall between (SightLine).
// With no target it stays where it is.
class VehicleCameraController : public Component {
public:
    static void describe(ClassBuilder<VehicleCameraController>& c);
    ObjectRef target;
    float distance = 7.0f;
    float height = 2.5f;

    void clearTarget() { target = ObjectRef(); }
    void lateUpdate() override;

private:
    SightLine sight_;
};

}  // namespace platform
