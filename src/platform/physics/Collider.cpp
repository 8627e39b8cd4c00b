/*
 * Enters a collider in the physics world while it is enabled, and finds the body that moves it.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace platform {

RigidBody* Collider::attachedBody() const {
    if (!joinsBodies()) return nullptr;
    RigidBody* body = object().getComponentInParent<RigidBody>();
    // A nearest body that is disabled gives none; the search does not go on to one further up.
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

void Collider::onEnable() {
    if (auto* world = engine().service<PhysicsWorld>()) world->addCollider(*this);
}

void Collider::onDisable() {
    if (auto* world = engine().service<PhysicsWorld>()) world->removeCollider(*this);
}

}  // namespace platform
