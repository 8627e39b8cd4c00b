#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/physics/Collision.h"

namespace platform {

class Collider;
class RigidBody;
class SceneObject;

// The physics of one run: rigid bodies, static geometry and trigger volumes, stepped by
// the engine's fixed step. Same inputs, same results, bit for bit.
//
// Each step: bodies, colliders and trigger volumes that a script moved (or that a kinematic
// body carries) are brought to their objects' poses; collected forces are applied; the
// world advances by exactly the step; dynamic bodies write their poses back to their
// objects; then contacts go to every active and enabled component of both objects (and of
// their bodies' objects, where those differ), in a stable order:
// - a trigger contact begins when a body first touches a trigger volume and ends when it
//   touches it no more: one enter and one exit per body, however many of its colliders
//   touch; the collider reported is the one that touched first. A contact needs a body on
//   at least one side; trigger volumes never touch each other.
// - a collision starts when two colliders of which at least one belongs to a dynamic body
//   first touch; it is reported once per pair of bodies (a piece of static geometry counts
//   as its own), with the first contact point.
// A collider or body that leaves the world (disabled, its object made inactive, or removed
// at the end of the frame) ends its trigger contacts at that moment: the exit is delivered
// at once, which for a removal means in the removal step of the frame.
//
// Layers: bodies, geometry and trigger volumes touch unless the scene's PhysicsSettings
// ignores their pair of layers (a body's colliders take its layer); queries take a mask.
//
// Who is in the world changes at fixed points only: bodies and colliders enabled, or
// re-homed by a body's coming or leaving or by a move to another parent, join at the start
// of the next frame (after its input), at the next fixed step, or at the end of a scene
// load, whichever comes first. A query never changes the world, so asking more or less of
// it cannot change the simulation.
//
// Queries never see trigger volumes. They see the world as the last of those points left
// it. A ray or sweep without length and an overlap without radius find nothing; no query
// returns a value that is not finite.
class PhysicsWorld : public FrameService {
public:
    static constexpr float farthestQuery = 10000.0f;
    static Vec3 defaultGravity() { return Vec3(0.0f, -9.81f, 0.0f); }

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void beginFrame(double realSeconds) override;
    void fixedStep(double seconds) override;
    void sceneUnloading() override;
    void sceneLoaded() override;
    void objectReparented(SceneObject& object) override;

    // The first collider along the ray; DIRECTION need not be unit length.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      LayerMask mask = allLayers);
    // Every collider along the ray once, nearest first.
    std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                       LayerMask mask = allLayers);
    // The first collider that a sphere of RADIUS meets moving from FROM to TO, for shots
    // that cover more than their own size in one step; a radius of 0 or less is a ray.
    std::optional<RaycastHit> sweepSphere(const Vec3& from, const Vec3& to, float radius,
                                          LayerMask mask = allLayers);
    // The colliders that overlap the sphere, each once, in a stable order: by when their
    // body or piece of geometry joined the world.
    std::vector<Collider*> overlapSphere(const Vec3& centre, float radius,
                                         LayerMask mask = allLayers);
    // Static geometry alone (colliders without a body): the walls and ground that a camera
    // keeps its view clear of and that a body is put down beside.
    std::optional<RaycastHit> sweepSphereStatic(const Vec3& from, const Vec3& to, float radius);
    // Whether a box of HALFEXTENTS at CENTRE, turned by ROTATION, overlaps static geometry.
    bool boxOverlapsStatic(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation);

    // The scene's settings; a new scene starts from the default gravity with all layers
    // touching.
    void setGravity(const Vec3& gravity);
    bool layersCollide(int a, int b) const;
    void setLayersCollide(int a, int b, bool collide);

    // Components join and leave through these, from their enable and disable moments.
    void addBody(RigidBody& body);
    void removeBody(RigidBody& body);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
