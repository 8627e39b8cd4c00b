// Scene to Bullet before a step, Bullet to scene after it.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Finite.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WorldState.h"

namespace platform {

namespace {

bool samePose(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

}  // namespace

// Only what moved since the last step is looked at: the entries whose objects (or objects
// above them) were set, as the engine's journal tells, and the bodies. A pose that differs from
// the one physics and scene last agreed on was set by a script (or by the object a kinematic
// body follows), and the Bullet object goes there. Entries are visited in serial order.
void PhysicsWorld::Impl::pushScene(float stepSeconds) {
    const std::vector<WorldEntry*> moved = movedEntries();
    auto next = moved.begin();
    for (WorldEntry* body : bodies) {
        for (; next != moved.end() && (*next)->serial < body->serial; ++next) pushCollider(**next);
        const bool bodyMoved = next != moved.end() && *next == body;
        if (bodyMoved) ++next;
        pushBody(*body, bodyMoved, stepSeconds);
    }
    for (; next != moved.end(); ++next) pushCollider(**next);
}

// The entries the journal's moves concern, each once, by serial.
std::vector<WorldEntry*> PhysicsWorld::Impl::movedEntries() {
    std::vector<WorldEntry*> moved;
    if (!engine) return moved;
    for (SceneObject* object : engine->takeMoved()) noteWatchedUnder(*object, moved);
    std::sort(moved.begin(), moved.end(),
              [](const WorldEntry* a, const WorldEntry* b) { return a->serial < b->serial; });
    moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
    return moved;
}

void PhysicsWorld::Impl::noteWatchedUnder(SceneObject& object,
                                          std::vector<WorldEntry*>& moved) const {
    if (object.watched())
        if (auto it = watching.find(&object); it != watching.end())
            moved.insert(moved.end(), it->second.begin(), it->second.end());
    for (SceneObject* child : object.children())
        if (child->holdsWatched()) noteWatchedUnder(*child, moved);
}

void PhysicsWorld::Impl::pushCollider(WorldEntry& entry) {
    if (physicsLayer(entry.object->layer()) != entry.layer) rejoin(entry);
    const Pose pose = worldPose(*entry.object);
    if (!samePose(pose, entry.synced) && isFinite(pose)) moveCollider(entry, pose);
}

// Geometry stays asleep when a script moves it, so it wakes the bodies it leaves or
// reaches: they fall when it goes from under them and are pushed when it runs into them.
// A trigger volume pushes nothing and, awake itself, meets bodies asleep as well.
void PhysicsWorld::Impl::moveCollider(WorldEntry& entry, const Pose& pose) {
    const bool geometry = entry.kind == WorldEntry::Kind::Static;
    if (geometry) wakeBodiesAround(*entry.bullet);
    entry.bullet->setWorldTransform(toBullet(entry.bulletPose(pose)));
    dynamics->updateSingleAabb(entry.bullet.get());
    if (geometry) wakeBodiesAround(*entry.bullet);
    entry.synced = pose;
}

void PhysicsWorld::Impl::wakeBodiesAround(const btCollisionObject& object) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (other && !other->isStaticOrKinematicObject()) other->activate();
            return true;
        }
    } waker;
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    broadphase->aabbTest(low, high, waker);
}

void PhysicsWorld::Impl::pushBody(WorldEntry& entry, bool moved, float stepSeconds) {
    if (moved && physicsLayer(entry.object->layer()) != entry.layer) rejoin(entry);
    if (wantedSetup(entry, gravity) != entry.setup) rejoin(entry);
    btRigidBody& rigid = *entry.rigidBody();
    RigidBody& body = *entry.body;
    if (const Pose pose = moved ? worldPose(*entry.object) : entry.synced;
        !samePose(pose, entry.synced) && isFinite(pose)) {
        rigid.setWorldTransform(toBullet(pose));
        // A kinematic body keeps its previous pose here: Bullet makes its velocity from it.
        if (!entry.setup.kinematic) {
            rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
            rigid.activate(true);
        }
        entry.synced = pose;
    }
    if (moved) placeChildren(entry);
    const Vec3 change = body.takeVelocityChange(stepSeconds);
    const bool overridden = body.takeMotionOverride();
    if (!entry.setup.kinematic) {
        if (overridden) {
            rigid.setLinearVelocity(toBullet(body.velocity()));
            rigid.setAngularVelocity(toBullet(body.angularVelocity()));
        }
        if (change != Vec3(0.0f))
            rigid.setLinearVelocity(rigid.getLinearVelocity() + toBullet(change));
        if (overridden || change != Vec3(0.0f)) rigid.activate(true);
        if (body.drag > 0.0f && std::isfinite(body.drag))
            rigid.setLinearVelocity(rigid.getLinearVelocity() / (1.0f + body.drag * stepSeconds));
    }
    entry.velocityBeforeStep = fromBullet(rigid.getLinearVelocity());
    entry.activeBeforeStep = rigid.isActive();
}

// Colliders on descendants of a body move with their own objects (turning wheels).
void PhysicsWorld::Impl::placeChildren(WorldEntry& entry) {
    for (std::size_t i = 0; i < entry.children.size(); ++i) {
        CompoundChild& child = entry.children[i];
        if (child.onBodyObject) continue;
        const Pose placement = placementIn(*entry.object, *child.collider);
        if (samePose(placement, child.placement) || !isFinite(placement)) continue;
        child.placement = placement;
        entry.compound()->updateChildTransform(static_cast<int>(i), toBullet(placement), true);
        if (!entry.bullet->isActive()) dynamics->updateSingleAabb(entry.bullet.get());
    }
}

void PhysicsWorld::Impl::pullBodies() {
    for (WorldEntry* entry : bodies) {
        btRigidBody& rigid = *entry->rigidBody();
        const bool moved = entry->activeBeforeStep || rigid.isActive();
        if (!entry->setup.kinematic && moved) {
            const Pose pose = fromBullet(rigid.getWorldTransform());
            if (isFinite(pose)) {
                entry->object->setPosition(pose.position);
                entry->object->setRotation(pose.rotation);
                entry->synced = worldPose(*entry->object);
            } else {
                // A blown-up simulation never reaches the scene: the body starts again still.
                rigid.setWorldTransform(toBullet(entry->synced));
                rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
                rigid.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
                rigid.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
            }
        }
        const Vec3 velocity = fromBullet(rigid.getLinearVelocity());
        const Vec3 spin = fromBullet(rigid.getAngularVelocity());
        if (isFinite(velocity) && isFinite(spin)) entry->body->storeMotion(velocity, spin);
    }
}

}  // namespace platform
