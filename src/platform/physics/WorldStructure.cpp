// Who is in the physics world, and in which Bullet object.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WorldState.h"

namespace platform {

namespace {

const WorldEntry* entryOf(const btBroadphaseProxy* proxy) {
    return platform::entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Pairs that fail it never reach the narrow phase, so they make no contact at all.
struct EntryFilter : btOverlapFilterCallback {
    explicit EntryFilter(const PhysicsWorld::Impl& world_) : world(world_) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const WorldEntry* first = entryOf(a);
        const WorldEntry* second = entryOf(b);
        return first && second && world.shouldTouch(*first, *second);
    }
    const PhysicsWorld::Impl& world;
};

}  // namespace

PhysicsWorld::Impl::Impl() {
    touchingLayers.fill(allLayers);
    createBulletWorld();
}

PhysicsWorld::Impl::~Impl() {
    for (auto& [serial, entry] : entries) removeFromBullet(*entry);
    for (auto& [object, concerned] : watching)
        for (std::size_t i = 0; i < concerned.size(); ++i) object->unwatchMoves();
}

void PhysicsWorld::Impl::createBulletWorld() {
    dynamics.reset();
    filter.reset();
    solver.reset();
    broadphase.reset();
    dispatcher.reset();
    configuration.reset();
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    // Whenever a proxy settles into the tree of still ones (a body falls asleep), Bullet would
    // re-balance that whole tree again, 1 % of it a step: a step would cost in proportion to
    // all the static geometry. One leaf a step instead, and the whole tree rebuilt when it grew
    // (keepStillTreeBalanced).
    broadphase->m_fupdates = 0;
    stillTreeLeaves = 0;
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                         solver.get(), configuration.get());
    // Bounds are refreshed for what moves only; a script's move of a resting object
    // refreshes its own (pushScene).
    dynamics->setForceUpdateAllAabbs(false);
    filter = std::make_unique<EntryFilter>(*this);
    dynamics->getPairCache()->setOverlapFilterCallback(filter.get());
}

// Geometry that joins settles into the tree of still proxies two steps later, leaf by leaf, in
// the order it joined: a level's worth of it is rebuilt into a balanced tree once it is there.
void PhysicsWorld::Impl::keepStillTreeBalanced() {
    btDbvt& still = broadphase->m_sets[1];
    if (still.m_leaves < stillTreeLeaves) stillTreeLeaves = still.m_leaves;
    if (still.m_leaves <= stillTreeLeaves + stillTreeLeaves / 4 + 64) return;
    still.optimizeTopDown(8);
    stillTreeLeaves = still.m_leaves;
}

// A fresh Bullet world per scene, so a level plays the same whatever was loaded before.
void PhysicsWorld::Impl::clearScene() {
    for (auto& [serial, entry] : entries) removeFromBullet(*entry);
    for (auto& [object, concerned] : watching)
        for (std::size_t i = 0; i < concerned.size(); ++i) object->unwatchMoves();
    watching.clear();
    entries.clear();
    bodies.clear();
    joiningBodies.clear();
    toPlace.clear();
    bodyEntries.clear();
    colliderEntries.clear();
    unusable.clear();
    joiningOrder.clear();
    nextToJoin = 1;
    contacts.clear();
    events.clear();
    gravity = PhysicsWorld::defaultGravity();
    touchingLayers.fill(allLayers);
    ++sceneGeneration;
    createBulletWorld();
}

bool PhysicsWorld::Impl::shouldTouch(const WorldEntry& a, const WorldEntry& b) const {
    if (a.kind == WorldEntry::Kind::Trigger && b.kind == WorldEntry::Kind::Trigger) return false;
    if (a.body && a.body == b.body) return false;  // a volume riding on a body ignores it
    if (!(touchingLayers[a.layer] & layerBit(b.layer))) return false;
    if (a.kind == WorldEntry::Kind::Trigger || b.kind == WorldEntry::Kind::Trigger)
        return a.body || b.body;
    return a.isDynamicBody() || b.isDynamicBody();
}

// Every pair is judged by the entry filter, so Bullet's own groups let all through.
// Static geometry goes into the broad phase only, as the world would put it there, and stays
// out of the world's list of objects: every step walks that list several times over (bounds,
// islands, kinematic state), and geometry that never moves has no business in those walks.
// Pairs, contacts and queries all come from the broad phase, so it still takes part in them.
void PhysicsWorld::Impl::addToBullet(WorldEntry& entry) {
    if (entry.inBullet) return;
    btCollisionObject& object = *entry.bullet;
    if (entry.kind == WorldEntry::Kind::Body) {
        dynamics->addRigidBody(entry.rigidBody(), -1, -1);
    } else if (entry.kind == WorldEntry::Kind::Static) {
        btVector3 low, high;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
        object.setBroadphaseHandle(
            broadphase->createProxy(low, high, object.getCollisionShape()->getShapeType(), &object,
                                    -1, -1, dispatcher.get()));
    } else {
        dynamics->addCollisionObject(&object, -1, -1);
    }
    entry.inBullet = true;
}

void PhysicsWorld::Impl::removeFromBullet(WorldEntry& entry) {
    if (!entry.inBullet) return;
    btCollisionObject& object = *entry.bullet;
    if (entry.kind == WorldEntry::Kind::Body) {
        dynamics->removeRigidBody(entry.rigidBody());
    } else if (entry.kind == WorldEntry::Kind::Static) {
        btBroadphaseProxy* proxy = object.getBroadphaseHandle();
        broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher.get());
        broadphase->destroyProxy(proxy, dispatcher.get());
        object.setBroadphaseHandle(nullptr);
    } else {
        dynamics->removeCollisionObject(&object);
    }
    entry.inBullet = false;
}

// Out and back in, so the broad phase judges its pairs again.
void PhysicsWorld::Impl::rejoin(WorldEntry& entry) {
    removeFromBullet(entry);
    entry.layer = physicsLayer(entry.object->layer());
    if (entry.kind == WorldEntry::Kind::Body) setUpBody(entry, gravity);
    addToBullet(entry);
}

void PhysicsWorld::Impl::destroyEntry(WorldEntry& entry) {
    endContacts(entry);
    removeFromBullet(entry);
    unwatch(*entry.object, entry);
    for (const CompoundChild& child : entry.children)
        if (!child.onBodyObject) unwatch(child.collider->object(), entry);
    if (entry.kind == WorldEntry::Kind::Body) std::erase(bodies, &entry);
    entries.erase(entry.serial);
}

void PhysicsWorld::Impl::watch(SceneObject& object, WorldEntry& entry) {
    object.watchMoves();
    watching[&object].push_back(&entry);
}

void PhysicsWorld::Impl::unwatch(SceneObject& object, WorldEntry& entry) {
    auto it = watching.find(&object);
    if (it == watching.end()) return;
    auto& concerned = it->second;
    auto found = std::find(concerned.begin(), concerned.end(), &entry);
    if (found == concerned.end()) return;
    concerned.erase(found);
    if (concerned.empty()) watching.erase(it);
    object.unwatchMoves();
}

WorldEntry* PhysicsWorld::Impl::holderFor(const Collider& collider) const {
    if (collider.isTrigger) return nullptr;
    RigidBody* body = collider.attachedBody();
    if (!body) return nullptr;
    auto it = bodyEntries.find(body);
    return it == bodyEntries.end() ? nullptr : it->second;
}

// Bodies first, then colliders, each in joining order, as a walk over the whole world
// would take them; only what joined or may have changed holder is looked at.
void PhysicsWorld::Impl::ensureStructure() {
    if (joiningBodies.empty() && toPlace.empty()) return;
    std::vector<WorldEntry*> reshaped;  // bodies out of Bullet while their compound changes
    for (RigidBody* body : std::exchange(joiningBodies, {})) {
        auto order = joiningOrder.find(body);
        if (order == joiningOrder.end() || bodyEntries.count(body)) continue;
        auto entry = makeBodyEntry(*body, order->second);
        bodyEntries[body] = entry.get();
        reshaped.push_back(entry.get());
        watch(*entry->object, *entry);
        bodies.insert(std::upper_bound(bodies.begin(), bodies.end(), entry.get(),
                                       [](const WorldEntry* a, const WorldEntry* b) {
                                           return a->serial < b->serial;
                                       }),
                      entry.get());
        entries.emplace(entry->serial, std::move(entry));
        placeCollidersUnder(body->object());
    }
    auto placing = std::exchange(toPlace, {});
    std::sort(placing.begin(), placing.end(), [&](const Collider* a, const Collider* b) {
        return joiningOrder.at(a) < joiningOrder.at(b);
    });
    placing.erase(std::unique(placing.begin(), placing.end()), placing.end());
    for (Collider* collider : placing) place(*collider, reshaped);
    for (WorldEntry* body : reshaped) {
        setUpBody(*body, gravity);
        addToBullet(*body);
    }
    deliverEvents();
}

// A body's arrival or departure, or a move to another parent, can change the holder of
// every collider below that object.
void PhysicsWorld::Impl::placeCollidersUnder(const SceneObject& object) {
    for (auto& component : object.components())
        if (auto* collider = dynamic_cast<Collider*>(component.get());
            collider && joiningOrder.count(collider))
            toPlace.push_back(collider);
    for (const SceneObject* child : object.children()) placeCollidersUnder(*child);
}

// Into the body it belongs to, or into an entry of its own, unless it is there already.
void PhysicsWorld::Impl::place(Collider& collider, std::vector<WorldEntry*>& reshaped) {
    if (unusable.count(&collider)) return;
    auto reshape = [&](WorldEntry& body) {
        if (std::find(reshaped.begin(), reshaped.end(), &body) != reshaped.end()) return;
        removeFromBullet(body);
        reshaped.push_back(&body);
    };
    WorldEntry* wanted = holderFor(collider);
    auto it = colliderEntries.find(&collider);
    WorldEntry* current = it == colliderEntries.end() ? nullptr : it->second;
    const bool fits = wanted ? current == wanted
                             : current && current->kind != WorldEntry::Kind::Body &&
                                   (current->kind == WorldEntry::Kind::Static ||
                                    current->body == collider.attachedBody());  // the body it rides
    if (fits) return;
    if (current && current->kind == WorldEntry::Kind::Body) reshape(*current);
    if (current) detach(collider);
    if (wanted) reshape(*wanted);
    attach(collider);
}

void PhysicsWorld::Impl::attach(Collider& collider) {
    std::string problem;
    if (WorldEntry* body = holderFor(collider)) {
        if (addChild(*body, collider, problem)) {
            colliderEntries[&collider] = body;
            if (&collider.object() != body->object) watch(collider.object(), *body);
        }
    } else if (auto entry = makeColliderEntry(collider, joiningOrder.at(&collider), problem)) {
        colliderEntries[&collider] = entry.get();
        addToBullet(*entry);
        watch(*entry->object, *entry);
        entries.emplace(entry->serial, std::move(entry));
    }
    if (problem.empty()) return;
    unusable.insert(&collider);
    logLine(collider.className() + " on '" + collider.object().name() + "' " + problem +
            ": it stays out of physics");
}

// Takes the collider out of its Bullet object; a body's compound must be out of Bullet.
void PhysicsWorld::Impl::detach(Collider& collider) {
    auto it = colliderEntries.find(&collider);
    if (it == colliderEntries.end()) return;
    WorldEntry& entry = *it->second;
    colliderEntries.erase(it);
    endContactsOf(collider);
    if (entry.kind == WorldEntry::Kind::Body) {
        if (&collider.object() != entry.object) unwatch(collider.object(), entry);
        removeChild(entry, collider);
    } else {
        destroyEntry(entry);
    }
}

void PhysicsWorld::Impl::join(RigidBody& body) {
    engine = &body.engine();
    joiningOrder[&body] = nextToJoin++;
    joiningBodies.push_back(&body);
}

void PhysicsWorld::Impl::join(Collider& collider) {
    engine = &collider.engine();
    joiningOrder[&collider] = nextToJoin++;
    toPlace.push_back(&collider);
}

void PhysicsWorld::Impl::leave(Collider& collider) {
    if (!joiningOrder.erase(&collider)) return;
    std::erase(toPlace, &collider);
    unusable.erase(&collider);
    auto it = colliderEntries.find(&collider);
    if (it != colliderEntries.end()) {
        WorldEntry& entry = *it->second;
        const bool inBody = entry.kind == WorldEntry::Kind::Body;
        if (inBody) removeFromBullet(entry);
        detach(collider);
        if (inBody) rejoin(entry);
    }
    deliverEvents();
}

// Its colliders stay in the world: the next structure pass finds them a new holder.
void PhysicsWorld::Impl::leave(RigidBody& body) {
    if (!joiningOrder.erase(&body)) return;
    std::erase(joiningBodies, &body);
    auto it = bodyEntries.find(&body);
    if (it != bodyEntries.end()) {
        WorldEntry& entry = *it->second;
        bodyEntries.erase(it);
        for (auto& child : entry.children) colliderEntries.erase(child.collider);
        destroyEntry(entry);
    }
    placeCollidersUnder(body.object());
    deliverEvents();
}

}  // namespace platform
