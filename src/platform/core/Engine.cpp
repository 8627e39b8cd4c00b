#include "platform/core/Engine.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/LinkOpener.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {
ObjectId nextObjectId = 1;  // process-wide, so a handle from an earlier run never resolves
}

Engine::Engine(std::filesystem::path assetsDir) : scenes_(*this, std::move(assetsDir)) {}

// The handlers of dying objects run here, while the engine's members still exist.
Engine::~Engine() { clearScene(); }

// The frame. Every timing rule of the game follows from this order.
void Engine::runFrame(double frameSeconds) {
    ++frameCount_;
    // Game time is scaled but services receive the unscaled frameSeconds: a 0.016 s frame at scale
    // 0.5 advances the game by 0.008 s.
    time_.advance(GameTime::toTicks(frameSeconds * timeScale_));

    // 1. Input, adverts; then bodies and colliders that joined the physics world since its
    // last fixed step take their places, so no query of this frame changes who is in it.
    for (auto* service : frameServices_) service->beginFrame(frameSeconds);
    runStartUps();                                                // 2.
    runFixedSteps();                                              // 3.
    moments_[FrameUpdateMoment].visit([](Component& component) {  // 4.
        // An object queued for removal still updates until step 8, as removalPending_ is not
        // tested here.
        if (component.started_ && component.isActiveAndEnabled()) component.update();
    });
    scheduler_.runDue();  // 5.
    const float seconds = static_cast<float>(time_.deltaSeconds());
    // started_ is not asked for, so a component added in step 4 can animate before its start() has
    // run.
    moments_[AnimationMoment].visit([&](Component& component) {  // 6.
        if (component.isActiveAndEnabled()) component.animate(seconds);
    });
    moments_[LateFrameMoment].visit([](Component& component) {  // 7.
        if (component.started_ && component.isActiveAndEnabled()) component.lateUpdate();
    });
    runRemovals();  // 8.
    // Comes after the visits and removals, so no component loop of this frame is under way when a
    // scene is replaced.
    scenes_.loadRequested();
    for (auto* service : frameServices_) service->endFrame();
}

void Engine::runStartUps() {
    startUps_.visit([&](Component& component) {
        // A component that is not ready stays listed and is tried again next frame.
        if (!component.created_ || !component.isActiveAndEnabled() ||
            component.object().removalPending_)
            return;
        // Marked and delisted before the call, so start() happens once whatever the handler does.
        component.started_ = true;
        startUps_.remove(component);
        component.start();
    });
}

void Engine::runFixedSteps() {
    const std::int64_t step = GameTime::toTicks(fixedStepSeconds);
    fixedAccumulatorTicks_ += time_.deltaTicks();
    int steps = 0;
    while (fixedAccumulatorTicks_ >= step && steps < maxFixedStepsPerFrame) {
        // Input mapping before the bodies' drive, whatever the order on their objects.
        moments_[FixedStepMoment].visit([](Component& component) {
            if (component.started_ && component.isActiveAndEnabled()) component.fixedUpdate();
        });
        moments_[BodyDriveMoment].visit([](Component& component) {
            if (component.started_ && component.isActiveAndEnabled()) component.driveBody();
        });
        for (auto* service : frameServices_) service->fixedStep(fixedStepSeconds);
        fixedAccumulatorTicks_ -= step;
        ++steps;
    }
    // A slow frame drops the time it could not simulate instead of spiralling.
    if (steps == maxFixedStepsPerFrame) fixedAccumulatorTicks_ %= step;
}

void Engine::remove(SceneObject& object, double delaySeconds) {
    if (delaySeconds > 0.0) {
        scheduler_.removeLater(object, delaySeconds);
        return;
    }
    // A repeated request is ignored, so an object is queued once.
    if (object.removalPending_) return;
    object.removalPending_ = true;
    // The id is kept instead of a pointer because the object may die with its parent before its
    // turn.
    pendingRemovals_.push_back(object.id());
}

void Engine::runRemovals() {
    while (!pendingRemovals_.empty()) {
        // The queue is emptied before the batch runs, since onDestroy handlers may queue more; the
        // loop takes those in the same frame.
        const auto batch = std::exchange(pendingRemovals_, {});
        for (ObjectId id : batch)
            if (SceneObject* object = findLiveObject(id)) destroyObject(*object);
    }
}

void Engine::destroyObject(SceneObject& object) {
    const std::vector<SceneObject*> subtree = retireObject(object);
    for (auto* node : subtree) untag(*node);
    const std::unordered_set<SceneObject*> doomed(subtree.begin(), subtree.end());
    forgetDeadMoves();
    std::erase_if(objects_, [&](const auto& o) { return doomed.count(o.get()) != 0; });
}

void Engine::forgetDeadMoves() {
    std::erase_if(moved_, [](const SceneObject* o) { return o->dead_; });
}

std::vector<SceneObject*> Engine::takeMoved() {
    std::vector<SceneObject*> moved = std::exchange(moved_, {});
    for (SceneObject* object : moved) object->inJournal_ = false;
    return moved;
}

// The moments of dying, for an object and everything under it; their handles read as none
// from here on, and only freeing them is left.
std::vector<SceneObject*> Engine::retireObject(SceneObject& object) {
    if (object.activeInHierarchy()) {
        object.activeSelf_ = false;  // dying: it never comes back
        object.refreshActivity();
        notifyActivity(object, false, true);
    }
    std::vector<SceneObject*> subtree{&object};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (auto* child : subtree[i]->children_) subtree.push_back(child);
    for (auto* node : subtree) {
        scheduler_.stopSequences(*node);
        for (auto& component : node->components_)
            if (component->created_) component->onDestroy();
    }
    for (auto* node : subtree) {
        for (auto& component : node->components_) {
            startUps_.remove(*component);
            for (auto& moment : moments_) moment.remove(*component);
        }
        node->markDead();
    }
    if (object.parent_) {
        std::erase(object.parent_->children_, &object);
        object.parent_->addWatchedBelow(-static_cast<std::int64_t>(object.watchedBelow_));
    }
    object.parent_ = nullptr;
    object.changed();  // its world pose no longer goes through the old parent
    return subtree;
}

// Each top-level object dies whole, in scene order, as a removal does (objects made by their
// handlers included); the list is cut once at the end, so a big scene clears in linear time.
void Engine::destroyTopLevelFrom(std::size_t first) {
    for (std::size_t i = first; i < objects_.size(); ++i)
        if (SceneObject& object = *objects_[i]; !object.parent_ && !object.dead_)
            retireObject(object);
    for (auto& [tag, objects] : tagged_)
        std::erase_if(objects, [](const SceneObject* o) { return o->dead_; });
    forgetDeadMoves();
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(first), objects_.end());
}

void Engine::clearScene() {
    // Services are told while the scene's objects still exist.
    for (auto* service : frameServices_) service->sceneUnloading();
    destroyTopLevelFrom(0);
    // Cleared after the handlers have run, so calls and removals they requested go too.
    scheduler_.clear();
    pendingRemovals_.clear();
}

void Engine::hierarchyActivityChanged(SceneObject& root, bool nowActive) {
    if (building_) return;
    notifyActivity(root, nowActive, true);
}

void Engine::objectReparented(SceneObject& object) {
    if (building_) return;
    for (auto* service : frameServices_) service->objectReparented(object);
}

void Engine::notifyActivity(SceneObject& object, bool nowActive, bool isRoot) {
    // A child switched off by itself was inactive already, so its branch sees no change. The root
    // is exempt because its own switch may be what changed.
    if (!isRoot && !object.activeSelf_) return;
    if (!nowActive) scheduler_.stopSequences(object);
    // Counts by index because a handler may add components and move the vector's storage.
    for (std::size_t c = 0; c < object.components_.size(); ++c) {
        if (object.activeInHierarchy() != nowActive) return;  // a handler flipped it back
        Component& component = *object.components_[c];
        if (nowActive) {
            createComponent(component);
            enableComponent(component);
        } else {
            disableComponent(component);
        }
    }
    // Copied because a handler may change the children; one that has moved to another parent is
    // skipped.
    const auto children = object.children_;
    for (auto* child : children)
        if (findLiveObject(child->id_) && child->parent_ == &object)
            notifyActivity(*child, nowActive, false);
}

void Engine::createComponent(Component& component) {
    if (component.created_) return;
    // Set before the call, so an awake() that flips its object's activity cannot be entered again.
    component.created_ = true;
    component.awake();
}

void Engine::enableComponent(Component& component) {
    // awake() may have disabled the component or its object, so activity is checked afresh.
    if (component.live_ || !component.created_ || !component.isActiveAndEnabled()) return;
    component.live_ = true;
    component.onEnable();
}

void Engine::disableComponent(Component& component) {
    if (!component.live_) return;
    component.live_ = false;
    component.onDisable();
}

void Engine::componentAdded(Component& component) {
    startUps_.add(component);
    // A class that overrides only update has the mask 1 << 1 = 2 and joins that one moment list.
    for (unsigned moment = 0; moment < frameMomentCount; ++moment)
        if (component.classInfo().frameMoments & (1u << moment)) moments_[moment].add(component);
    if (building_ || !component.object().activeInHierarchy()) return;
    createComponent(component);
    enableComponent(component);
}

void Engine::enableLoadedObjects(std::size_t firstNewObject) {
    std::vector<SceneObject*> fresh;
    fresh.reserve(objects_.size() - firstNewObject);
    for (std::size_t i = firstNewObject; i < objects_.size(); ++i)
        fresh.push_back(objects_[i].get());
    for (auto* object : fresh)
        if (findLiveObject(object->id_) && object->activeInHierarchy())
            for (std::size_t c = 0; c < object->components_.size(); ++c)
                createComponent(*object->components_[c]);
    for (auto* object : fresh)
        if (findLiveObject(object->id_) && object->activeInHierarchy())
            for (std::size_t c = 0; c < object->components_.size(); ++c)
                enableComponent(*object->components_[c]);
}

SceneObject& Engine::createObject(const std::string& name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, nextObjectId++, nextOrder_++));
    SceneObject& object = *objects_.back();
    object.name_ = name;
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
        // Activity depends on the parent as well, so it is worked out again once the link exists.
        object.refreshActivity();
    }
    tagged_[object.tag_].push_back(&object);  // the newest object comes last in scene order
    return object;
}

void Engine::openLink(const std::string& url) {
    lastOpenedLink_ = url;
    if (auto* opener = service<LinkOpener>()) opener->open(url);
}

// Gives the first match in scene order, passing over objects already queued for removal.
SceneObject* Engine::findByName(const std::string& name) const {
    for (auto& o : objects_)
        if (o->name_ == name && !o->removalPending_ && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Engine::findAllWithTag(const std::string& tag) const {
    std::vector<SceneObject*> found;
    forEachWithTag(tag, [&](SceneObject& object) { found.push_back(&object); });
    return found;
}

namespace {
bool earlierInScene(const SceneObject* a, const SceneObject* b) { return a->order() < b->order(); }
}  // namespace

// An object loading takes its tag just after it was made, when it is the newest of its old
// tag and of its new one: that end of either list is looked at before a search through them.
void Engine::tagChanging(SceneObject& object, const std::string& newTag) {
    untag(object);
    auto& list = tagged_[newTag];
    if (list.empty() || earlierInScene(list.back(), &object))
        list.push_back(&object);
    else
        list.insert(std::upper_bound(list.begin(), list.end(), &object, earlierInScene), &object);
}

void Engine::untag(SceneObject& object) {
    auto list = tagged_.find(object.tag_);
    if (list == tagged_.end()) return;
    auto& objects = list->second;
    if (!objects.empty() && objects.back() == &object) {
        objects.pop_back();
        return;
    }
    auto it = std::lower_bound(objects.begin(), objects.end(), &object, earlierInScene);
    if (it != objects.end() && *it == &object) objects.erase(it);
}

}  // namespace platform
