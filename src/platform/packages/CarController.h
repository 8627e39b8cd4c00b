#pragma once
#include "platform/packages/DrivenVehicle.h"

namespace platform {

// The first vehicle package's car controller. Every physics step it drives the rigid body
// on its own object toward `throttle` × `maxSpeed` along the car's forward axis, keeps the
// tyres from sliding sideways and turns the car with `steer`; `brake` and `handbrake` slow it
// toward rest. With the engine off, or the body kinematic, it drives nothing and the car
// rolls on under physics alone.
class CarController : public DrivenVehicle {
public:
    static void describe(ClassBuilder<CarController>& c);
    bool engineOn = true;
    float maxSpeed = 20.0f;      // world units per second at full throttle
    float acceleration = 10.0f;  // speed gained or shed per second on the way to the wanted one
    float turnRate = 90.0f;      // degrees per second at full steer and full speed
    float throttle = 0.0f;       // -1 to 1; below 0 reverses
    float steer = 0.0f;          // -1 to 1; above 0 turns right
    float brake = 0.0f;          // 0 to 1, and the handbrake likewise
    float handbrake = 0.0f;
    float brakeDeceleration = 20.0f;  // speed shed per second at full brake

    void SetThrottle(float value) { throttle = value; }
    void SetSteer(float value) { steer = value; }
    void EngineOff() { engineOn = false; }

    float forwardSpeed() const override;
    void drive(float steerInput, float throttleInput, float brakeInput,
               float handbrakeInput) override;
    void resetVehicle() override { putBackOnWheels(1.0f); }

    void driveBody() override;
};

}  // namespace platform
