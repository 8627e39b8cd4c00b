/*
 * Drives a car's rigid body by changing its velocity in each physics step. Inputs are only stored
 * when they arrive; driveBody reads them later, so the last values set stay in force until
 * replaced. It works out the change along the forward axis, takes off braking, cancels sideways
 * motion and then sets the turn rate.
 */
#include "platform/packages/CarController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace platform {

namespace {

// Tuning comes from scene data: anything not finite counts as 0.
float amount(float value) { return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f; }

}  // namespace

// Signed: negative while the car rolls backward, and 0 without a body.
float CarController::forwardSpeed() const {
    const auto* body = object().getComponent<RigidBody>();
    return body ? glm::dot(body->velocity(), object().rotation() * Vec3(0.0f, 0.0f, 1.0f)) : 0.0f;
}

void CarController::drive(float steerInput, float throttleInput, float brakeInput,
                          float handbrakeInput) {
    steer = steerInput;
    throttle = throttleInput;
    brake = brakeInput;
    handbrake = handbrakeInput;
}

void CarController::driveBody() {
    auto* body = object().getComponent<RigidBody>();
    if (!engineOn || !body || body->isKinematic) return;
    const auto step = static_cast<float>(Engine::fixedStepSeconds);
    const float topSpeed = amount(maxSpeed);
    const Quat facing = object().rotation();
    const Vec3 forward = facing * Vec3(0.0f, 0.0f, 1.0f);
    const Vec3 right = facing * Vec3(1.0f, 0.0f, 0.0f);
    const Vec3 velocity = body->velocity();

    const float speed = glm::dot(velocity, forward);
    // amount keeps this from being negative, which the clamp below needs for its limits to be in
    // order. With acceleration 10 and a step of 0.02, speed changes by at most 0.2.
    const float reach = amount(acceleration) * step;
    float speedChange = std::clamp(twoWay(throttle) * topSpeed - speed, -reach, reach);
    // Brakes pull toward rest, never past it.
    const float braking =
        amount(brakeDeceleration) * std::max(pedal(brake), pedal(handbrake)) * step;
    const float rolling = speed + speedChange;
    // Braking works on the speed the throttle would leave. If that is 0.2 and braking could shed
    // 0.4, just 0.2 comes off and the car stands; copysign makes the same hold in reverse.
    speedChange -= std::copysign(std::min(std::abs(rolling), braking), rolling);
    const float slide = glm::dot(velocity, right);
    body->addForce(forward * speedChange - right * slide, ForceMode::VelocityChange);

    // A car turns only while it rolls, and the other way round in reverse.
    const float share = topSpeed > 0.0f ? std::clamp(speed / topSpeed, -1.0f, 1.0f) : 0.0f;
    // At speed 10 of 20 the share is 0.5, so full steer at turnRate 90 gives 45 degrees a second.
    // A top speed of 0 gives share 0, avoiding a division by zero.
    const float yawRate = glm::radians(amount(turnRate)) * twoWay(steer) * share;
    const Vec3 spin = body->angularVelocity();
    // Replaces the spin about y alone; pitching and rolling stay with physics.
    body->setAngularVelocity(Vec3(spin.x, yawRate, spin.z));
}

void CarController::describe(ClassBuilder<CarController>& c) {
    c.field("engineOn", &CarController::engineOn)
        .field("maxSpeed", &CarController::maxSpeed)
        .field("acceleration", &CarController::acceleration)
        .field("turnRate", &CarController::turnRate)
        .field("throttle", &CarController::throttle)
        .field("steer", &CarController::steer)
        .field("brake", &CarController::brake)
        .field("handbrake", &CarController::handbrake)
        .field("brakeDeceleration", &CarController::brakeDeceleration)
        .op("SetThrottle", &CarController::SetThrottle)
        .op("SetSteer", &CarController::SetSteer)
        .op("EngineOff", &CarController::EngineOff);
}

}  // namespace platform
