#pragma once
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"

namespace game {

// "Which object did this contact touch", for every game folder: the body's object when the
// collider rides on a body (a collider may sit on a child of the body),
// else the collider's own (static geometry).
inline platform::SceneObject* contactObject(const platform::Collider* collider,
                                            const platform::RigidBody* body) {
    if (body) return &body->object();
    return collider ? &collider->object() : nullptr;
}

inline platform::SceneObject* contactObject(const platform::Collider& collider) {
    return contactObject(&collider, collider.attachedBody());
}

inline platform::SceneObject* contactObject(const platform::Collision& collision) {
    return contactObject(collision.collider, collision.body);
}

}  // namespace game
