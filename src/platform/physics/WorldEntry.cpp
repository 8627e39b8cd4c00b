#include "platform/physics/WorldEntry.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Finite.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/ShapeFactory.h"

namespace platform {

namespace {

// A body of one centred collider on its own object uses that collider's shape itself:
// Bullet sweeps a fast body only when its shape is convex, and a compound is not.
btCollisionShape& shapeInUse(const WorldEntry& body) {
    if (body.children.size() == 1) {
        const CompoundChild& only = body.children.front();
        if (only.onBodyObject && only.placement.position == Vec3(0.0f)) return *only.shape;
    }
    return *body.shape;
}

// Bullet takes a compound for its bounding box; a body without colliders spins like a
// unit sphere.
btVector3 inertiaOf(const WorldEntry& body, const btCollisionShape& shape, float mass) {
    btVector3 inertia(0.4f * mass, 0.4f * mass, 0.4f * mass);
    if (body.children.empty()) return inertia;
    btVector3 computed;
    shape.calculateLocalInertia(mass, computed);
    for (int axis = 0; axis < 3; ++axis)
        if (std::isfinite(computed[axis]) && computed[axis] > 0.0f) inertia[axis] = computed[axis];
    return inertia;
}

// A body that moves more than half its smallest size in a step is swept, so it cannot
// pass through a wall between two steps.
void sweepFastMotion(btRigidBody& rigid, const btCollisionShape& shape) {
    btVector3 low, high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    const float smallest = std::min({half.x(), half.y(), half.z()});
    if (!(smallest > 0.0f) || !std::isfinite(smallest)) return;
    rigid.setCcdMotionThreshold(smallest);
    rigid.setCcdSweptSphereRadius(smallest * 0.5f);
}

// OBJECT's pose and scale in the frame of its ANCESTOR, from local values only, so a child
// that does not move within its body keeps exactly the same placement.
void poseInAncestor(const SceneObject& object, const SceneObject& ancestor, Pose& pose,
                    Vec3& scale) {
    if (&object == &ancestor || !object.parent()) {
        pose = Pose{};
        scale = ancestor.lossyScale();
        return;
    }
    poseInAncestor(*object.parent(), ancestor, pose, scale);
    pose.position += pose.rotation * (scale * object.localPosition());
    pose.rotation = pose.rotation * object.localRotation();
    scale *= object.localScale();
}

// Where an object joins the world; one placed at a pose that is not finite joins at the origin.
Pose joiningPose(const SceneObject& object) {
    const Pose pose = worldPose(object);
    return isFinite(pose) ? pose : Pose{};
}

}  // namespace

WorldEntry* entryOf(const btCollisionObject* object) {
    return object ? static_cast<WorldEntry*>(object->getUserPointer()) : nullptr;
}

WorldEntry::WorldEntry(Kind kind_, std::uint64_t serial_, SceneObject& object_)
    : kind(kind_), serial(serial_), object(&object_), layer(physicsLayer(object_.layer())) {}

// The Bullet object goes before the shapes it reads.
WorldEntry::~WorldEntry() {
    bullet.reset();
    shape.reset();
    children.clear();
}

btRigidBody* WorldEntry::rigidBody() const {
    return kind == Kind::Body ? static_cast<btRigidBody*>(bullet.get()) : nullptr;
}

btCompoundShape* WorldEntry::compound() const {
    return kind == Kind::Body ? static_cast<btCompoundShape*>(shape.get()) : nullptr;
}

Collider* WorldEntry::colliderAt(int childIndex) const {
    if (kind != Kind::Body) return collider;
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < children.size())
        return children[childIndex].collider;
    return children.empty() ? nullptr : children.front().collider;
}

Pose WorldEntry::bulletPose(const Pose& pose) const {
    if (kind == Kind::Body) return pose;
    return Pose{pose.position + pose.rotation * offset, pose.rotation};
}

Pose worldPose(const SceneObject& object) { return Pose{object.position(), object.rotation()}; }

Pose placementIn(const SceneObject& bodyObject, const Collider& collider) {
    Pose placement;
    Vec3 scale(1.0f);
    poseInAncestor(collider.object(), bodyObject, placement, scale);
    placement.position += placement.rotation * (collider.center * scale);
    placement.rotation = glm::normalize(placement.rotation);
    return placement;
}

std::unique_ptr<WorldEntry> makeBodyEntry(RigidBody& body, std::uint64_t serial) {
    auto entry = std::make_unique<WorldEntry>(WorldEntry::Kind::Body, serial, body.object());
    entry->body = &body;
    entry->shape = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(body.effectiveMass(), nullptr,
                                                  entry->shape.get());
    auto rigid = std::make_unique<btRigidBody>(info);
    entry->synced = joiningPose(body.object());
    rigid->setWorldTransform(toBullet(entry->synced));
    rigid->setInterpolationWorldTransform(rigid->getWorldTransform());
    rigid->setLinearVelocity(toBullet(body.velocity()));
    rigid->setAngularVelocity(toBullet(body.angularVelocity()));
    rigid->setUserPointer(entry.get());
    entry->bullet = std::move(rigid);
    return entry;
}

std::unique_ptr<WorldEntry> makeColliderEntry(Collider& collider, std::uint64_t serial,
                                              std::string& problem) {
    SceneObject& object = collider.object();
    auto shape = makeShape(collider.shape(), object.lossyScale(), problem);
    if (!shape) return nullptr;
    const auto kind = collider.isTrigger ? WorldEntry::Kind::Trigger : WorldEntry::Kind::Static;
    auto entry = std::make_unique<WorldEntry>(kind, serial, object);
    entry->collider = &collider;
    entry->offset = collider.center * object.lossyScale();
    entry->body = collider.isTrigger ? collider.attachedBody() : nullptr;
    entry->synced = joiningPose(object);
    auto bullet = std::make_unique<btCollisionObject>();
    bullet->setCollisionShape(shape.get());
    if (collider.isTrigger) {
        bullet->setCollisionFlags(bullet->getCollisionFlags() |
                                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // A volume checks its contacts every step, also against bodies at rest.
        bullet->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // As Bullet keeps its static bodies: a body asleep on it stays asleep and is not
        // collided again until something wakes it.
        bullet->forceActivationState(ISLAND_SLEEPING);
    }
    bullet->setWorldTransform(toBullet(entry->bulletPose(entry->synced)));
    bullet->setUserPointer(entry.get());
    entry->shape = std::move(shape);
    entry->bullet = std::move(bullet);
    return entry;
}

bool addChild(WorldEntry& body, Collider& collider, std::string& problem) {
    auto shape = makeShape(collider.shape(), collider.object().lossyScale(), problem);
    if (!shape) return false;
    CompoundChild child{&collider, std::move(shape), placementIn(*body.object, collider),
                        &collider.object() == body.object};
    body.compound()->addChildShape(toBullet(child.placement), child.shape.get());
    body.children.push_back(std::move(child));
    return true;
}

void removeChild(WorldEntry& body, const Collider& collider) {
    auto it = std::find_if(body.children.begin(), body.children.end(),
                           [&](const CompoundChild& c) { return c.collider == &collider; });
    if (it == body.children.end()) return;
    const auto index = static_cast<std::size_t>(it - body.children.begin());
    // Bullet moves the last child into the gap; the list follows it.
    body.compound()->removeChildShapeByIndex(static_cast<int>(index));
    if (index + 1 != body.children.size()) body.children[index] = std::move(body.children.back());
    body.children.pop_back();
}

BodySetup wantedSetup(const WorldEntry& body, const Vec3& worldGravity) {
    const RigidBody& component = *body.body;
    const bool falls = component.useGravity && !component.isKinematic;
    return BodySetup{component.effectiveMass(), component.isKinematic, component.useGravity,
                     falls ? worldGravity : Vec3(0.0f)};
}

void setUpBody(WorldEntry& body, const Vec3& worldGravity) {
    const BodySetup setup = wantedSetup(body, worldGravity);
    btRigidBody& rigid = *body.rigidBody();
    const int flags = rigid.getCollisionFlags();
    const int kinematicFlag = btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(setup.kinematic ? flags | kinematicFlag : flags & ~kinematicFlag);
    btCollisionShape& shape = shapeInUse(body);
    rigid.setCollisionShape(&shape);
    if (setup.kinematic) {
        rigid.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
    } else {
        rigid.setMassProps(setup.mass, inertiaOf(body, shape, setup.mass));
    }
    rigid.updateInertiaTensor();
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(toBullet(setup.gravity));
    rigid.forceActivationState(setup.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    if (!body.children.empty()) sweepFastMotion(rigid, shape);
    body.setup = setup;
}

}  // namespace platform
