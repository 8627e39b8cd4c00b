// Who is in the physics world, and in which Bullet object.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WorldState.h"

namespace platform {

namespace {

const WorldEntry* entryOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object ? static_cast<const WorldEntry*>(object->getUserPointer()) : nullptr;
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
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                         solver.get(), configuration.get());
    // Bounds are refreshed for what moves only; a script's move of a resting object
    // refreshes its own (pushScene).
    dynamics->setForceUpdateAllAabbs(false);
    filter = std::make_unique<EntryFilter>(*this);
    dynamics->getPairCache()->setOverlapFilterCallback(filter.get());
}

// A fresh Bullet world per scene, so a level plays the same whatever was loaded before.
void PhysicsWorld::Impl::clearScene() {
    for (auto& [serial, entry] : entries) removeFromBullet(*entry);
    entries.clear();
    bodies.clear();
    colliders.clear();
    bodyEntries.clear();
    colliderEntries.clear();
    unusable.clear();
    joiningOrder.clear();
    nextToJoin = 1;
    contacts.clear();
    events.clear();
    structureChanged = false;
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

void PhysicsWorld::Impl::addToBullet(WorldEntry& entry) {
    if (entry.inBullet) return;
    // Every pair is judged by the entry filter, so Bullet's own groups let all through.
    if (entry.kind == WorldEntry::Kind::Body)
        dynamics->addRigidBody(entry.rigidBody(), -1, -1);
    else
        dynamics->addCollisionObject(entry.bullet.get(), -1, -1);
    entry.inBullet = true;
}

void PhysicsWorld::Impl::removeFromBullet(WorldEntry& entry) {
    if (!entry.inBullet) return;
    if (entry.kind == WorldEntry::Kind::Body)
        dynamics->removeRigidBody(entry.rigidBody());
    else
        dynamics->removeCollisionObject(entry.bullet.get());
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
    entries.erase(entry.serial);
}

WorldEntry* PhysicsWorld::Impl::holderFor(const Collider& collider) const {
    if (collider.isTrigger) return nullptr;
    RigidBody* body = collider.attachedBody();
    if (!body) return nullptr;
    auto it = bodyEntries.find(body);
    return it == bodyEntries.end() ? nullptr : it->second;
}

void PhysicsWorld::Impl::ensureStructure() {
    if (!structureChanged) return;
    structureChanged = false;
    std::vector<WorldEntry*> reshaped;  // bodies out of Bullet while their compound changes
    auto reshape = [&](WorldEntry& body) {
        if (std::find(reshaped.begin(), reshaped.end(), &body) != reshaped.end()) return;
        removeFromBullet(body);
        reshaped.push_back(&body);
    };
    for (RigidBody* body : bodies) {
        if (bodyEntries.count(body)) continue;
        auto entry = makeBodyEntry(*body, joiningOrder.at(body));
        bodyEntries[body] = entry.get();
        reshaped.push_back(entry.get());
        entries.emplace(entry->serial, std::move(entry));
    }
    for (Collider* collider : colliders) {
        if (unusable.count(collider)) continue;
        WorldEntry* wanted = holderFor(*collider);
        auto it = colliderEntries.find(collider);
        WorldEntry* current = it == colliderEntries.end() ? nullptr : it->second;
        const bool fits =
            wanted ? current == wanted
                   : current && current->kind != WorldEntry::Kind::Body &&
                         (current->kind == WorldEntry::Kind::Static ||
                          current->body == collider->attachedBody());  // the body it rides
        if (fits) continue;
        if (current && current->kind == WorldEntry::Kind::Body) reshape(*current);
        if (current) detach(*collider);
        if (wanted) reshape(*wanted);
        attach(*collider);
    }
    for (WorldEntry* body : reshaped) {
        setUpBody(*body, gravity);
        addToBullet(*body);
    }
    deliverEvents();
}

void PhysicsWorld::Impl::attach(Collider& collider) {
    std::string problem;
    if (WorldEntry* body = holderFor(collider)) {
        if (addChild(*body, collider, problem)) colliderEntries[&collider] = body;
    } else if (auto entry = makeColliderEntry(collider, joiningOrder.at(&collider), problem)) {
        colliderEntries[&collider] = entry.get();
        addToBullet(*entry);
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
    if (entry.kind == WorldEntry::Kind::Body)
        removeChild(entry, collider);
    else
        destroyEntry(entry);
}

void PhysicsWorld::Impl::join(RigidBody& body) {
    bodies.push_back(&body);
    joiningOrder[&body] = nextToJoin++;
    structureChanged = true;
}

void PhysicsWorld::Impl::join(Collider& collider) {
    colliders.push_back(&collider);
    joiningOrder[&collider] = nextToJoin++;
    structureChanged = true;
}

void PhysicsWorld::Impl::leave(Collider& collider) {
    if (!joiningOrder.erase(&collider)) return;
    std::erase(colliders, &collider);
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
    std::erase(bodies, &body);
    auto it = bodyEntries.find(&body);
    if (it != bodyEntries.end()) {
        WorldEntry& entry = *it->second;
        bodyEntries.erase(it);
        for (auto& child : entry.children) colliderEntries.erase(child.collider);
        destroyEntry(entry);
    }
    structureChanged = true;
    deliverEvents();
}

}  // namespace platform
