/*
 * Shared input cleaning and the upright reset for driven vehicles.
 */
#include "platform/packages/DrivenVehicle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace platform {

namespace {
// Has to run before the clamp, which would let NaN through.
float finiteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }
}  // namespace

float DrivenVehicle::twoWay(float value) { return std::clamp(finiteOrZero(value), -1.0f, 1.0f); }

float DrivenVehicle::pedal(float value) { return std::clamp(finiteOrZero(value), 0.0f, 1.0f); }

void DrivenVehicle::putBackOnWheels(float lift) {
    SceneObject& car = object();
    const Vec3 forward = car.rotation() * Vec3(0.0f, 0.0f, 1.0f);
    // A car standing on its nose keeps the heading its roof points to.
    const Vec3 heading = std::abs(forward.y) < 0.99f ? Vec3(forward.x, 0.0f, forward.z)
                                                     : car.rotation() * Vec3(0.0f, 1.0f, 0.0f);
    // The heading is flattened so the car stands level; if no rotation can be made from it, the
    // car gets the identity rotation.
    car.setRotation(lookRotation(Vec3(heading.x, 0.0f, heading.z)).value_or(identityRotation()));
    car.setPosition(car.position() + Vec3(0.0f, std::isfinite(lift) ? lift : 0.0f, 0.0f));
    // Both velocities are cleared, or the car would go on tumbling from its new pose.
    if (auto* body = car.getComponent<RigidBody>()) {
        body->setVelocity(Vec3(0.0f));
        body->setAngularVelocity(Vec3(0.0f));
    }
}

}  // namespace platform
