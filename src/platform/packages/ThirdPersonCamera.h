#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/packages/SightLine.h"

namespace platform {

// The third-person character package's camera: while enabled it keeps its object over the
// followed character's shoulder, `distance` behind, `shoulder` to the right and `height` up,
// looking at a point `lookHeight` above the character and as far ahead as the camera is
// behind, so what lies straight ahead of the character sits in the middle of the view. A wall
// between the character and that place pulls the camera in front of it (SightLine).
class ThirdPersonCamera : public Component {
public:
    static void describe(ClassBuilder<ThirdPersonCamera>& c);
    ObjectRef target;
    float shoulder = 0.8f;
    float height = 2.0f;
    float distance = 4.0f;
    float lookHeight = 1.5f;

    void lateUpdate() override;

private:
    SightLine sight_;
};

}  // namespace platform
