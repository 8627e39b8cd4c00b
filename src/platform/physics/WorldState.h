#pragma once
// Internal to the physics world: the state behind PhysicsWorld, implemented by the
// World*.cpp files of this folder.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldEntry.h"

class btCollisionObject;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
struct btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
struct btOverlapFilterCallback;

namespace platform {

// Two entries that touch, by their serials, the lower first.
using EntryPair = std::pair<std::uint64_t, std::uint64_t>;

// Two colliders in touch: a trigger volume first, else the one of the lower serial first.
struct Contact {
    bool trigger = false;
    Collider* first = nullptr;
    Collider* second = nullptr;
};

// A contact moment waiting to be handed to behaviours.
struct ContactEvent {
    enum class Kind { TriggerEnter, TriggerExit, CollisionStart };
    Kind kind;
    Collider* first;
    Collider* second;
    Collision toFirst{};  // collisions: what each side learns about the other
    Collision toSecond{};
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    // The Bullet world; made anew for every scene.
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    int stillTreeLeaves = 0;  // in the broad phase's tree of still proxies when last rebuilt
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
    std::unique_ptr<btOverlapFilterCallback> filter;

    // Components in the world, each with its number in the order they joined; an entry
    // takes the number of the component it was made for as its serial.
    std::unordered_map<const Component*, std::uint64_t> joiningOrder;
    std::uint64_t nextToJoin = 1;
    std::map<std::uint64_t, std::unique_ptr<WorldEntry>> entries;
    std::vector<WorldEntry*> bodies;  // the body entries, by serial: what each step walks
    std::unordered_map<const RigidBody*, WorldEntry*> bodyEntries;
    std::unordered_map<const Collider*, WorldEntry*> colliderEntries;  // own or its body's
    std::unordered_set<const Collider*> unusable;  // reported once, kept out of the world
    // What the next structure pass looks at, and nothing else: bodies that joined, and
    // colliders that joined or whose holder may have changed.
    std::vector<RigidBody*> joiningBodies;
    std::vector<Collider*> toPlace;

    Vec3 gravity = PhysicsWorld::defaultGravity();
    std::array<LayerMask, layerCount> touchingLayers;

    // The objects the world watches for moves (SceneObject::watchMoves), with the entries a
    // move of each concerns: an entry's own object, and a body's colliders on objects below
    // it. Static geometry and trigger volumes are looked at only when one of these moved.
    std::unordered_map<SceneObject*, std::vector<WorldEntry*>> watching;
    Engine* engine = nullptr;  // whose journal of moves it reads; known from the first to join

    std::vector<std::pair<EntryPair, Contact>> contacts;  // by pair
    std::deque<ContactEvent> events;
    bool delivering = false;
    std::uint64_t sceneGeneration = 0;

    // WorldStructure.cpp: who is in the world, and in which Bullet object.
    void createBulletWorld();
    void keepStillTreeBalanced();
    void clearScene();
    void join(RigidBody& body);
    void join(Collider& collider);
    void ensureStructure();
    void placeCollidersUnder(const SceneObject& object);
    void place(Collider& collider, std::vector<WorldEntry*>& reshaped);
    void leave(Collider& collider);
    void leave(RigidBody& body);
    void attach(Collider& collider);
    void detach(Collider& collider);
    WorldEntry* holderFor(const Collider& collider) const;
    void destroyEntry(WorldEntry& entry);
    void addToBullet(WorldEntry& entry);
    void removeFromBullet(WorldEntry& entry);
    void rejoin(WorldEntry& entry);
    bool shouldTouch(const WorldEntry& a, const WorldEntry& b) const;
    void watch(SceneObject& object, WorldEntry& entry);
    void unwatch(SceneObject& object, WorldEntry& entry);

    // WorldSync.cpp: scene to Bullet before a step, Bullet to scene after it.
    void pushScene(float stepSeconds);
    std::vector<WorldEntry*> movedEntries();
    // A static or trigger entry the journal names (bodies go through pushBody).
    void noteWatchedUnder(SceneObject& object, std::vector<WorldEntry*>& moved) const;
    void pushCollider(WorldEntry& entry);
    void moveCollider(WorldEntry& entry, const Pose& pose);
    void wakeBodiesAround(const btCollisionObject& object);
    void pushBody(WorldEntry& entry, bool moved, float stepSeconds);
    void placeChildren(WorldEntry& entry);
    void pullBodies();

    // WorldContacts.cpp: contacts found by a step, ended by leaving, handed out in order.
    void collectContacts();
    void endContacts(const WorldEntry& entry);
    void endContactsOf(const Collider& collider);
    void deliverEvents();
};

}  // namespace platform
