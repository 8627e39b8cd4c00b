/*
 * Turns stored walk and turn inputs into motion of the rigid body on the same object. The setters
 * only keep the inputs; driveBody applies them, setting the object's rotation directly and its
 * walk through the body's velocity. The ground probe decides whether the walk input counts, and
 * the animator's flag follows from both.
 */
#include "platform/packages/WalkingBody.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace platform {

namespace {

// NaN or infinity keeps the current input; 1.7 becomes 1.
float clampedInput(float value, float current) {
    return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : current;
}

// The turn about the vertical axis that keeps ROTATION's heading, with no tilt or roll.
Quat upright(const Quat& rotation) {
    Vec3 heading = rotation * Vec3(0.0f, 0.0f, 1.0f);
    heading.y = 0.0f;
    return lookRotation(heading).value_or(identityRotation());
}

}  // namespace

void WalkingBody::describe(ClassBuilder<WalkingBody>& c) {
    c.field("walkSpeed", &WalkingBody::walkSpeed)
        .field("turnSpeed", &WalkingBody::turnSpeed)
        .field("groundProbe", &WalkingBody::groundProbe)
        .field("walkParameter", &WalkingBody::walkParameter)
        .op("SetWalkInput", &WalkingBody::SetWalkInput)
        .op("SetTurnInput", &WalkingBody::SetTurnInput);
}

void WalkingBody::SetWalkInput(float value) { walk_ = clampedInput(value, walk_); }

void WalkingBody::SetTurnInput(float value) { turn_ = clampedInput(value, turn_); }

// A body shown again starts standing, whatever was held when it was hidden.
void WalkingBody::onDisable() {
    walk_ = turn_ = 0.0f;
    showWalking(false);
}

RigidBody* WalkingBody::body() const { return object().getComponent<RigidBody>(); }

bool WalkingBody::feetOnGround() const {
    auto* world = engine().service<PhysicsWorld>();
    if (!world) return false;
    // From a little above the feet, so ground the body has sunk into still counts; the
    // character's own layer is not ground.
    const float lift = 0.2f;
    // With the default probe the ray starts 0.2 above the object's origin and runs 0.5, so it ends
    // 0.3 below.
    const Vec3 from = object().position() + Vec3(0.0f, lift, 0.0f);
    const LayerMask notSelf = allLayers & ~layerBit(physicsLayer(object().layer()));
    return world->raycast(from, Vec3(0.0f, -1.0f, 0.0f), lift + groundProbe, notSelf).has_value();
}

void WalkingBody::showWalking(bool walking) {
    if (auto* animator = object().getComponent<Animator>())
        animator->SetBool(walkParameter, walking);
}

void WalkingBody::driveBody() {
    RigidBody* rigid = body();
    // A missing or kinematic body leaves rotation, velocity and grounded_ as they were.
    if (!rigid || rigid->isKinematic) {
        showWalking(false);
        return;
    }
    const float step = static_cast<float>(Engine::fixedStepSeconds);
    const Quat turned = upright(object().rotation()) *
                        glm::angleAxis(glm::radians(turn_ * turnSpeed * step), Vec3(0, 1, 0));
    object().setRotation(turned);
    grounded_ = feetOnGround();
    Vec3 velocity = rigid->velocity();
    // In the air x and z keep their speed, so a jump or push carries on; y is never replaced, so
    // falling continues.
    if (grounded_) {
        const Vec3 ahead = turned * Vec3(0.0f, 0.0f, walk_ * walkSpeed);
        velocity.x = ahead.x;
        velocity.z = ahead.z;
    }
    rigid->setVelocity(velocity);
    // Turning is done through the rotation above, so spin picked up from contacts is cleared
    // before it can tip the body.
    rigid->setAngularVelocity(Vec3(0.0f));
    // Turning on the spot counts as walking too.
    showWalking(grounded_ && (walk_ != 0.0f || turn_ != 0.0f));
}

}  // namespace platform
