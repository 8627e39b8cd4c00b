/*
 * Drives a car by changing its rigid body's velocities directly. drive() only stores the inputs;
 * driveBody() reads them, counts the wheels that touch the ground, and turns pedals into a change
 * along the heading, tyre hold into a sideways change and steering into a yaw rate, all scaled by
 * the share of wheels touching. Inputs are cleaned where they are used, because the fields can
 * also be set without drive().
 */
#include "platform/packages/VehicleBody.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace platform {

namespace {

// A change of SPEED toward 0 by at most REACH, never past it.
float slowing(float speed, float reach) {
    // Speed 5 with reach 2 gives -2; speed -1 with reach 2 gives +1, which is exactly rest.
    return -std::copysign(std::min(std::abs(speed), reach), speed);
}

// Negative and non-finite settings count as 0, so a bad value switches off its own effect instead
// of spreading NaN into the body's velocity.
float tuning(float value) { return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f; }

}  // namespace

void VehicleBody::describe(ClassBuilder<VehicleBody>& c) {
    c.field("wheels", &VehicleBody::wheels)
        .field("wheelRadius", &VehicleBody::wheelRadius)
        .field("suspensionReach", &VehicleBody::suspensionReach)
        .field("maxSpeed", &VehicleBody::maxSpeed)
        .field("reverseSpeed", &VehicleBody::reverseSpeed)
        .field("acceleration", &VehicleBody::acceleration)
        .field("brakeDeceleration", &VehicleBody::brakeDeceleration)
        .field("handbrakeDeceleration", &VehicleBody::handbrakeDeceleration)
        .field("rollingDeceleration", &VehicleBody::rollingDeceleration)
        .field("maxSteerAngle", &VehicleBody::maxSteerAngle)
        .field("wheelbase", &VehicleBody::wheelbase)
        .field("gripAcceleration", &VehicleBody::gripAcceleration)
        .field("resetLift", &VehicleBody::resetLift)
        .field("steer", &VehicleBody::steer)
        .field("throttle", &VehicleBody::throttle)
        .field("brake", &VehicleBody::brake)
        .field("handbrake", &VehicleBody::handbrake)
        .op("Reset", &VehicleBody::resetVehicle);
}

RigidBody* VehicleBody::rigidBody() const { return object().getComponent<RigidBody>(); }

float VehicleBody::forwardSpeed() const {
    const RigidBody* body = rigidBody();
    return body ? glm::dot(body->velocity(), object().rotation() * Vec3(0.0f, 0.0f, 1.0f)) : 0.0f;
}

void VehicleBody::drive(float steerInput, float throttleInput, float brakeInput,
                        float handbrakeInput) {
    steer = steerInput;
    throttle = throttleInput;
    brake = brakeInput;
    handbrake = handbrakeInput;
}

void VehicleBody::resetVehicle() { putBackOnWheels(resetLift); }

int VehicleBody::countWheelsOnGround() const {
    auto* physics = engine().service<PhysicsWorld>();
    if (!physics) return 0;
    const LayerMask others = allLayers & ~layerBit(physicsLayer(object().layer()));
    const Vec3 down = object().rotation() * Vec3(0.0f, -1.0f, 0.0f);
    // Measured from the wheel's centre: 0.35 + 0.3 = 0.65 by default.
    const float reach = tuning(wheelRadius) + tuning(suspensionReach);
    int touching = 0;
    for (auto& wheel : wheels)
        if (SceneObject* w = wheel.get(); w && physics->raycast(w->position(), down, reach, others))
            ++touching;
    return touching;
}

void VehicleBody::driveBody() {
    RigidBody* body = rigidBody();
    if (!body) return;
    const Quat facing = object().rotation();
    const Vec3 forward = facing * Vec3(0.0f, 0.0f, 1.0f);
    const Vec3 right = facing * Vec3(1.0f, 0.0f, 0.0f);
    const Vec3 up = facing * Vec3(0.0f, 1.0f, 0.0f);
    const Vec3 velocity = body->velocity();
    const float speed = glm::dot(velocity, forward);
    // Called before the ground test, so the game also hears the speed of a car in the air or of a
    // kinematic body. The inputs are read afterwards, so changes the hook makes to them count in
    // this step.
    if (speedMeasured) speedMeasured(*this, speed);
    wheelsOnGround_ = countWheelsOnGround();
    // An empty wheel list also counts 0 and leaves here, which keeps the division below from
    // dividing by zero.
    if (body->isKinematic || wheelsOnGround_ == 0) return;

    const float grip = static_cast<float>(wheelsOnGround_) / static_cast<float>(wheels.size());
    const auto step = static_cast<float>(Engine::fixedStepSeconds);
    const float t = twoWay(throttle);

    // Pedals: the engine pulls toward the speed the throttle asks for; brakes pull toward rest.
    float change = 0.0f;
    if (t != 0.0f) {
        // The throttle scales both the speed aimed for and the rate: half throttle aims for 11 of
        // 22 at half the acceleration. Above the wanted speed the change turns negative, so the
        // engine slows the car.
        const float wanted = t * (t > 0.0f ? tuning(maxSpeed) : tuning(reverseSpeed));
        const float reach = tuning(acceleration) * std::abs(t) * step;
        change = std::clamp(wanted - speed, -reach, reach);
    } else {
        change = slowing(speed, tuning(rollingDeceleration) * step);
    }
    const float braking =
        tuning(brakeDeceleration) * pedal(brake) + tuning(handbrakeDeceleration) * pedal(handbrake);
    // Brakes act on the speed the pedals have just produced, so they end at rest and never push
    // the car backwards: with 0.3 left and 0.5 available they take 0.3.
    change += slowing(speed + change, braking * step);

    // Tyres hold the car to its heading; a pulled handbrake lets the rear slide.
    const float sideGrip = 1.0f - 0.8f * pedal(handbrake);
    const float slide = glm::dot(velocity, right);
    body->addForce((forward * change - right * slide * sideGrip) * grip, ForceMode::VelocityChange);

    // It turns about its own up axis as fast as its steer angle allows at this speed, but
    // never faster than its tyres can hold.
    const float angle = glm::radians(tuning(maxSteerAngle)) * twoWay(steer);
    // The floor keeps a zero wheelbase from dividing by zero.
    const float base = std::max(tuning(wheelbase), 0.1f);
    // Speed is signed, so reversing turns the car the other way. At speed 10 and full steer this
    // gives 10 * tan(32°) / 2.4, about 2.6 radians per second; the tyres hold only 14 / 10 = 1.4,
    // so 1.4 is used.
    float yawRate = speed * std::tan(angle) / base;
    if (const float held = tuning(gripAcceleration) / std::max(std::abs(speed), 0.1f);
        std::abs(yawRate) > held)
        yawRate = std::copysign(held, yawRate);
    const Vec3 spin = body->angularVelocity();
    // Replaces only the spin about the car's up axis and leaves roll and pitch to physics. With a
    // yaw rate of 1.4 and half the wheels down, that part becomes 0.7 whatever it was before.
    body->setAngularVelocity(spin + up * (yawRate * grip - glm::dot(spin, up)));
}

}  // namespace platform
