/*
 * Keeps a scene node's place in the hierarchy, its active state and its transform. Pose, scale,
 * layer and parent changes stamp the node from a counter shared by the run; a world read takes the
 * newest stamp along the parent chain and rebuilds the cached pose only when that differs. Watch
 * counts are summed up the same chain, so a changed node knows whether to enter the engine's
 * journal. Activity is pushed down instead, and the engine is told once it has settled.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/IdTable.h"

namespace platform {

namespace {
IdTable<ObjectId, SceneObject>& liveObjects() {
    static IdTable<ObjectId, SceneObject> objects;
    return objects;
}
}  // namespace

SceneObject* findLiveObject(ObjectId id) { return liveObjects().find(id); }

ObjectRef::ObjectRef(SceneObject* object) : id_(object ? object->id() : 0) {}

SceneObject::SceneObject(Engine& engine, ObjectId id, std::uint64_t order)
    : engine_(&engine), id_(id), order_(order) {
    liveObjects().insert(id, this);
}

SceneObject::~SceneObject() { liveObjects().erase(id_); }

// The node still exists until the engine frees it, but it can no longer be found by id, and
// noteMoved keeps it out of the journal.
void SceneObject::markDead() {
    dead_ = true;
    removalPending_ = true;
    liveObjects().erase(id_);
}

void SceneObject::refreshActivity() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Nodes below take only this flag from above, so an unchanged value ends the walk.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (auto* child : children_) child->refreshActivity();
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    const bool before = activeInHierarchy_;
    activeSelf_ = active;
    refreshActivity();
    if (before != activeInHierarchy_) engine_->hierarchyActivityChanged(*this, !before);
}

void SceneObject::setTag(std::string tag) {
    if (tag == tag_) return;
    // Runs while tag_ still holds the old tag, so the engine can see both.
    engine_->tagChanging(*this, tag);
    tag_ = std::move(tag);
}

void SceneObject::setLocalRotation(const Quat& r) {
    localRotation_ = rotationFromComponents(r.x, r.y, r.z, r.w);
    changed();
}

void SceneObject::noteMoved() {
    if (inJournal_ || dead_) return;
    inJournal_ = true;
    engine_->moved_.push_back(this);
}

void SceneObject::addWatched(int count) {
    // Signed 64-bit arithmetic lets count be -1: 3 watches become 2. Each unwatch needs an earlier
    // watch, as going below 0 would wrap the unsigned count.
    watches_ = static_cast<std::uint32_t>(static_cast<std::int64_t>(watches_) + count);
    addWatchedBelow(count);
}

void SceneObject::addWatchedBelow(std::int64_t count) {
    for (auto* o = this; o; o = o->parent_)
        o->watchedBelow_ = static_cast<std::uint32_t>(o->watchedBelow_ + count);
}

std::uint64_t SceneObject::changeStamp() const {
    std::uint64_t stamp = ownChange_;
    // The counter only grows, so a later set anywhere on the chain raises the maximum: own 5 and
    // parent 9 give 9, and the next set of either gives at least 10.
    for (auto* o = parent_; o; o = o->parent_) stamp = std::max(stamp, o->ownChange_);
    return stamp;
}

const SceneObject::WorldPose& SceneObject::worldFrame() const {
    const std::uint64_t stamp = changeStamp();
    if (stamp == worldStamp_) return world_;
    if (parent_) {
        const WorldPose& above = parent_->worldFrame();
        // Scale, then rotate, then shift: under an unrotated parent at (10, 0, 0) with scale 2,
        // local (1, 0, 0) lands at (12, 0, 0).
        world_.position = above.position + above.rotation * (above.scale * localPosition_);
        world_.rotation = above.rotation * localRotation_;
        world_.scale = above.scale * localScale_;
    } else {
        world_ = WorldPose{localPosition_, localRotation_, localScale_};
    }
    worldStamp_ = stamp;
    return world_;
}

Vec3 SceneObject::transformPoint(const Vec3& local) const {
    const WorldPose& w = worldFrame();
    return w.position + w.rotation * (w.scale * local);
}

Vec3 SceneObject::inverseTransformPoint(const Vec3& world) const {
    const Vec3 scale = lossyScale();
    // An axis scaled to 0 is divided by 1 instead, which avoids a division by zero.
    const Vec3 safeScale(scale.x == 0 ? 1 : scale.x, scale.y == 0 ? 1 : scale.y,
                         scale.z == 0 ? 1 : scale.z);
    return (glm::inverse(rotation()) * (world - position())) / safeScale;
}

void SceneObject::setPosition(const Vec3& world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
    changed();
}

void SceneObject::setRotation(const Quat& world) {
    const Quat r = rotationFromComponents(world.x, world.y, world.z, world.w);
    // Takes the parent's turn out: with the parent at 90 degrees about y, a wanted 120 about y is
    // stored as 30.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * r) : r;
    changed();
}

Vec3 SceneObject::forward() const { return rotation() * Vec3(0, 0, 1); }

void SceneObject::setParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    for (auto* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // This and the world pose are read before the link changes, since they come from the old
    // parent chain.
    const bool before = activeInHierarchy_;
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    if (parent_) {
        std::erase(parent_->children_, this);
        // The whole subtree's watches leave the old chain here and join the new one below, so
        // counts above stay exact.
        parent_->addWatchedBelow(-static_cast<std::int64_t>(watchedBelow_));
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->addWatchedBelow(watchedBelow_);
    }
    changed();
    refreshActivity();
    // Only position and rotation are restored; the local scale stays, so the world scale may
    // change with the new parent.
    if (keepWorldPose) {
        setPosition(worldPosition);
        setRotation(worldRotation);
    }
    engine_->objectReparented(*this);
    if (before != activeInHierarchy_) engine_->hierarchyActivityChanged(*this, !before);
}

SceneObject* SceneObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

SceneObject* SceneObject::findChild(const std::string& name) const {
    for (auto* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

Component* SceneObject::componentByClass(const std::string& className) const {
    for (auto& c : components_)
        if (c->classInfo().isA(className)) return c.get();
    return nullptr;
}

Component& SceneObject::addComponent(std::unique_ptr<Component> component, const ClassInfo& info) {
    // Owner, class and slot are filled in before componentAdded, so the engine receives a complete
    // component. The class info is kept by address and must outlive it.
    component->object_ = this;
    component->info_ = &info;
    component->slot_ = static_cast<std::uint32_t>(components_.size());
    components_.push_back(std::move(component));
    Component& added = *components_.back();
    engine_->componentAdded(added);
    return added;
}

}  // namespace platform
