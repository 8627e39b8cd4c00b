#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// A free-flying camera: "Mouse X" and "Mouse Y" turn it (degrees per unit, per frame), and
// "Vertical" and "Horizontal" fly it along its own axes (units per second).
class CameraMove : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<CameraMove>& c);

    void update() override;

    float yaw() const { return X; }
    float pitch() const { return Y; }

private:
    float rSpeed = 3.0f;
    float mSpeed = 20.0f;
    float X = 0.0f;
    float Y = 0.0f;
};

}  // namespace game
