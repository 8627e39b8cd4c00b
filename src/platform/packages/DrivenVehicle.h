#pragma once
#include "platform/core/Component.h"

namespace platform {

// A vehicle of either package as its driver sees it: the on-screen controls, a script and the
// autoplay all drive through these, once per physics step.
class DrivenVehicle : public Component {
public:
    // Along the vehicle's own forward axis, positive forward, world units per second.
    virtual float forwardSpeed() const = 0;
    // STEER -1..1 (above 0 turns right), THROTTLE -1..1 (below 0 reverses), BRAKE and
    // HANDBRAKE 0..1; values out of range are clamped, values that are not finite count as 0.
    virtual void drive(float steer, float throttle, float brake, float handbrake) = 0;
    // Back on its wheels where it stands, facing where it faced, at rest: the way out of a
    // roll-over or a wedge.
    virtual void resetVehicle() = 0;

protected:
    // The reset both packages share: lifted by LIFT, turned upright about its heading, at rest.
    void putBackOnWheels(float lift);
    // Inputs as a driver's controls may hand them over.
    static float twoWay(float value);  // -1..1: steer, throttle
    static float pedal(float value);   // 0..1: brake, handbrake
};

}  // namespace platform
