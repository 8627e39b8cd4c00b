#pragma once
#include <functional>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/packages/DrivenVehicle.h"

namespace platform {

class RigidBody;

// The second vehicle package's vehicle body: it drives the rigid body on its own object.
// Each physics step, once its driver's controls are in, it measures its signed forward speed
// (and hands it to `speedMeasured`), then casts one ray down from each wheel. Only wheels on the
// ground drive, brake, grip and steer, each for its share, so a car in the air or on its roof rolls
// on under physics alone. Wheel rays see every layer but the vehicle's own, and never trigger
// volumes. The inputs stand until changed; a kinematic body is not driven.
class VehicleBody : public DrivenVehicle {
public:
    static void describe(ClassBuilder<VehicleBody>& c);

    std::vector<ObjectRef> wheels;  // their centres; a ray of radius + reach goes down from each
    float wheelRadius = 0.35f;
    float suspensionReach = 0.3f;  // how far below a wheel the ground still carries it
    float maxSpeed = 22.0f;        // forward, world units per second, at full throttle
    float reverseSpeed = 8.0f;
    float acceleration = 9.0f;  // speed gained per second at full throttle
    float brakeDeceleration = 24.0f;
    float handbrakeDeceleration = 10.0f;
    float rollingDeceleration = 1.5f;  // with no pedal down
    float maxSteerAngle = 32.0f;       // degrees at full steer
    float wheelbase = 2.4f;            // with the steer angle it sets how tight the car turns
    float gripAcceleration = 14.0f;    // the sideways pull the tyres hold in a turn
    float resetLift = 1.0f;

    float steer = 0.0f;
    float throttle = 0.0f;
    float brake = 0.0f;
    float handbrake = 0.0f;

    // The game's hook for each step's measured speed.
    static inline std::function<void(VehicleBody&, float)> speedMeasured;

    RigidBody* rigidBody() const;
    // As it moves now, so its driver's mapping sees the speed its drive will start from.
    float forwardSpeed() const override;
    int wheelsOnGround() const { return wheelsOnGround_; }
    void drive(float steerInput, float throttleInput, float brakeInput,
               float handbrakeInput) override;
    void resetVehicle() override;

    void driveBody() override;

private:
    int countWheelsOnGround() const;
    int wheelsOnGround_ = 0;
};

}  // namespace platform
