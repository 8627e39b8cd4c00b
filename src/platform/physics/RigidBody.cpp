/*
 * Collects forces and motion set by scripts until the physics world takes them for a step.
 * addForce sorts pushes into three sums by mode, the relative and explosion variants feed into it,
 * and takeVelocityChange merges and empties the sums. Velocities set here raise a flag that the
 * world reads once, while storeMotion writes the results back without raising it.
 */
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Finite.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {

constexpr float lightestMass = 1e-4f;

// The push of an explosion on a body whose centre of mass is at BODYCENTRE.
Vec3 explosionPush(float force, const Vec3& centre, float radius, float upwardsModifier,
                   const Vec3& bodyCentre) {
    if (!(radius > 0.0f)) return Vec3(0.0f);
    const float distance = glm::length(bodyCentre - centre);
    // Both negated tests also turn away NaN. Inside, force 10 and radius 4 at distance 1 give a
    // push of 7.5.
    if (!(distance < radius)) return Vec3(0.0f);
    // Only the direction uses the lowered centre: a body 3 to the side with modifier 1 is pushed
    // along (3, 1, 0), yet its falloff still uses distance 3.
    const Vec3 away = bodyCentre - (centre - Vec3(0.0f, upwardsModifier, 0.0f));
    const float length = glm::length(away);
    const Vec3 direction = length > 1e-6f ? away / length : Vec3(0.0f, 1.0f, 0.0f);
    return direction * (force * (1.0f - distance / radius));
}

}  // namespace

void RigidBody::describe(ClassBuilder<RigidBody>& c) {
    c.field("mass", &RigidBody::mass)
        .field("isKinematic", &RigidBody::isKinematic)
        .field("useGravity", &RigidBody::useGravity)
        .field("drag", &RigidBody::drag);
}

void RigidBody::setVelocity(const Vec3& velocity) {
    if (!isFinite(velocity)) return;
    velocity_ = velocity;
    motionOverridden_ = true;
}

void RigidBody::setAngularVelocity(const Vec3& velocity) {
    if (!isFinite(velocity)) return;
    angularVelocity_ = velocity;
    motionOverridden_ = true;
}

void RigidBody::addForce(const Vec3& force, ForceMode mode) {
    if (isKinematic || !isFinite(force)) return;
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Impulse:
            impulse_ += force;
            break;
        case ForceMode::VelocityChange:
            velocityChange_ += force;
            break;
    }
}

void RigidBody::addRelativeForce(const Vec3& force, ForceMode mode) {
    // The rotation is read at the call, so turning the body before the step does not turn a force
    // already collected.
    addForce(object().rotation() * force, mode);
}

void RigidBody::addExplosionForce(float force, const Vec3& centre, float radius,
                                  float upwardsModifier, ForceMode mode) {
    // The radius needs no test here, as explosionPush answers NaN with no push.
    if (!std::isfinite(force) || !isFinite(centre) || !std::isfinite(upwardsModifier)) return;
    addForce(explosionPush(force, centre, radius, upwardsModifier, object().position()), mode);
}

Vec3 RigidBody::takeVelocityChange(float stepSeconds) {
    // Mass is applied at this point, not when a force is added. Force 10 over 0.02 s with impulse
    // 4 on mass 2, plus a change of 1, gives 0.2 + 4 = 4.2, halved to 2.1, then 3.1.
    const Vec3 change = (force_ * stepSeconds + impulse_) / effectiveMass() + velocityChange_;
    force_ = impulse_ = velocityChange_ = Vec3(0.0f);
    // Finite forces can still overflow when summed; such a change is dropped, and the sums are
    // already cleared, so it cannot spoil later steps.
    return isFinite(change) ? change : Vec3(0.0f);
}

float RigidBody::effectiveMass() const {
    // Zero and negative masses become 0.0001; a mass that is not finite counts as 1.
    return std::isfinite(mass) ? std::max(mass, lightestMass) : 1.0f;
}

void RigidBody::onEnable() {
    if (auto* world = engine().service<PhysicsWorld>()) world->addBody(*this);
}

void RigidBody::onDisable() {
    if (auto* world = engine().service<PhysicsWorld>()) world->removeBody(*this);
}

}  // namespace platform
