#pragma once
#include "platform/core/ClassBuilder.h"
#include "platform/core/Component.h"

namespace platform {

// The third-person character package's camera: while enabled it keeps its object at `offset`
// in the followed character's frame, looking at a point `lookHeight` above the character.
class ThirdPersonCamera : public Component {
public:
    static void describe(ClassBuilder<ThirdPersonCamera>& c) {
        c.field("target", &ThirdPersonCamera::target)
            .field("offset", &ThirdPersonCamera::offset)
            .field("lookHeight", &ThirdPersonCamera::lookHeight);
    }
    ObjectRef target;
    Vec3 offset{0.8f, 2.0f, -4.0f};
    float lookHeight = 1.5f;

    void lateUpdate() override;
};

}  // namespace platform
