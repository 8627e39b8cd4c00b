#pragma once
// Internal to the physics world: one object of the Bullet world and how it is built.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btRigidBody;

namespace platform {

class Collider;
class RigidBody;
class SceneObject;

// A collider inside a body's compound, placed in the body's frame.
struct CompoundChild {
    Collider* collider = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    Pose placement;
    bool onBodyObject = true;  // placed once; a collider on a descendant is placed each step
};

// What a body's simulation was last set up with; a change means setting it up again.
struct BodySetup {
    float mass = 0.0f;
    bool kinematic = false;
    bool useGravity = true;
    Vec3 gravity{0.0f};
    bool operator==(const BodySetup&) const = default;
};

// One object of the Bullet world: a body with the compound of its colliders, a piece of
// static geometry, or a trigger volume. Its Bullet object points back at it.
struct WorldEntry {
    enum class Kind { Body, Static, Trigger };

    WorldEntry(Kind kind, std::uint64_t serial, SceneObject& object);
    ~WorldEntry();
    WorldEntry(const WorldEntry&) = delete;
    WorldEntry& operator=(const WorldEntry&) = delete;

    Kind kind;
    std::uint64_t serial;  // joining order: every walk over the world follows it
    SceneObject* object;   // whose pose it follows
    int layer;
    Pose synced;  // the object's world pose when physics and scene last agreed
    bool inBullet = false;

    // A trigger volume's body is the one it rides on, if any.
    RigidBody* body = nullptr;
    BodySetup setup;
    Vec3 velocityBeforeStep{0.0f};
    bool activeBeforeStep = false;

    std::unique_ptr<btCollisionObject> bullet;
    std::unique_ptr<btCollisionShape> shape;  // a body's compound, or the collider's own
    std::vector<CompoundChild> children;      // a body's colliders, in the compound's order
    Collider* collider = nullptr;             // static geometry's or the trigger's own
    Vec3 offset{0.0f};                        // the collider's centre, scaled, in its frame

    bool isDynamicBody() const { return kind == Kind::Body && !setup.kinematic; }
    btRigidBody* rigidBody() const;
    btCompoundShape* compound() const;
    // The collider behind a Bullet child index (a compound's child; the only one otherwise).
    Collider* colliderAt(int childIndex) const;
    // Where the Bullet object goes for the object's pose POSE.
    Pose bulletPose(const Pose& pose) const;
};

// The entry a Bullet object points back at; null for none.
WorldEntry* entryOf(const btCollisionObject* object);

Pose worldPose(const SceneObject& object);
// Where COLLIDER sits in the frame of BODYOBJECT, its centre scaled with its object.
Pose placementIn(const SceneObject& bodyObject, const Collider& collider);

std::unique_ptr<WorldEntry> makeBodyEntry(RigidBody& body, std::uint64_t serial);
// Static geometry or a trigger volume; none when the collider has no usable shape.
std::unique_ptr<WorldEntry> makeColliderEntry(Collider& collider, std::uint64_t serial,
                                              std::string& problem);
bool addChild(WorldEntry& body, Collider& collider, std::string& problem);
void removeChild(WorldEntry& body, const Collider& collider);
// Mass, inertia, kinematic state and gravity from the body component.
void setUpBody(WorldEntry& body, const Vec3& worldGravity);
BodySetup wantedSetup(const WorldEntry& body, const Vec3& worldGravity);

}  // namespace platform
