#include "platform/packages/CarController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/packages/FollowBehind.h"
#include "platform/physics/RigidBody.h"

namespace platform {

namespace {

// Inputs and tuning come from buttons and scene data: anything not finite counts as 0.
float finiteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }
float axis(float value) { return std::clamp(finiteOrZero(value), -1.0f, 1.0f); }
float amount(float value) { return std::max(finiteOrZero(value), 0.0f); }

}  // namespace

void CarController::fixedUpdate() {
    auto* body = object().getComponent<RigidBody>();
    if (!engineOn || !body || body->isKinematic) return;
    const auto step = static_cast<float>(Engine::fixedStepSeconds);
    const float topSpeed = amount(maxSpeed);
    const Quat facing = object().rotation();
    const Vec3 forward = facing * Vec3(0.0f, 0.0f, 1.0f);
    const Vec3 right = facing * Vec3(1.0f, 0.0f, 0.0f);
    const Vec3 velocity = body->velocity();

    const float speed = glm::dot(velocity, forward);
    const float reach = amount(acceleration) * step;
    const float speedChange = std::clamp(axis(throttle) * topSpeed - speed, -reach, reach);
    const float slide = glm::dot(velocity, right);
    body->addForce(forward * speedChange - right * slide, ForceMode::VelocityChange);

    // A car turns only while it rolls, and the other way round in reverse.
    const float rolling = topSpeed > 0.0f ? std::clamp(speed / topSpeed, -1.0f, 1.0f) : 0.0f;
    const float yawRate = glm::radians(amount(turnRate)) * axis(steer) * rolling;
    const Vec3 spin = body->angularVelocity();
    body->setAngularVelocity(Vec3(spin.x, yawRate, spin.z));
}

void VehicleFollowCamera::lateUpdate() {
    if (CarController* car = target.get()) placeBehind(object(), car->object(), distance, height);
}

}  // namespace platform
