#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

class Collider;
class RigidBody;
class SceneObject;

// Which of the 32 object layers a query sees: bit N stands for layer N.
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask{0};
inline constexpr int layerCount = 32;
inline constexpr LayerMask layerBit(int layer) { return LayerMask{1} << layer; }
// An object's layer as physics reads it: one outside 0..31 counts as layer 0.
inline constexpr int physicsLayer(int layer) {
    return layer >= 0 && layer < layerCount ? layer : 0;
}

// What a behaviour learns when a collision of its object starts; the other side is named.
struct Collision {
    Collider* collider = nullptr;  // the other side's collider that touched first
    RigidBody* body = nullptr;     // the other side's body; none for static geometry
    Vec3 point{0.0f};              // the first contact point, in the world
    Vec3 normal{0.0f};             // unit length, from the other side toward the receiver
    Vec3 relativeVelocity{0.0f};   // the other's velocity minus the receiver's, before the step
};

// The first thing a ray or a swept sphere struck.
struct RaycastHit {
    Vec3 point{0.0f};       // on the struck surface
    Vec3 normal{0.0f};      // of the struck surface, unit length
    float distance = 0.0f;  // from the origin to the point (a sweep: how far its centre got)
    Collider* collider = nullptr;
    SceneObject* object = nullptr;  // the struck body's object, or the collider's for geometry
};

}  // namespace platform
