#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace platform {

class Engine;

// A node of the scene: name, tag, layer, active flag, transform, children, components.
// Created and destroyed only by the engine.
class SceneObject {
public:
    SceneObject(Engine& engine, ObjectId id, std::uint64_t order);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Engine& engine() const { return *engine_; }
    ObjectId id() const { return id_; }
    // Position in scene order: depth-first as in the file, copies after in creation order.
    std::uint64_t order() const { return order_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    int layer() const { return layer_; }
    void setLayer(int layer) {
        layer_ = layer;
        changed();
    }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date as this object and its parents change, so reading it costs nothing.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool isRemovalPending() const { return removalPending_; }

    // Transform. World values are worked out from the parent chain and kept until the change
    // stamp moves, so a read of an unmoved object costs only the walk that reads the stamp.
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& p) {
        localPosition_ = p;
        changed();
    }
    void setLocalRotation(const Quat& r);
    void setLocalScale(const Vec3& s) {
        localScale_ = s;
        changed();
    }
    Vec3 position() const { return worldFrame().position; }
    Quat rotation() const { return worldFrame().rotation; }
    Vec3 lossyScale() const { return worldFrame().scale; }
    void setPosition(const Vec3& world);
    void setRotation(const Quat& world);
    Vec3 forward() const;
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;

    // Grows whenever the pose, scale, layer or parent of this object or of one above it is
    // set: while it stays the same, so do its world pose and its layer.
    std::uint64_t changeStamp() const;

    // A watched object's moves (what moves its change stamp) are noted in its engine's journal
    // (Engine::takeMoved), through the object that was set: the watched one or one above it.
    // Whoever watches looks at what moved instead of at everything it watches.
    void watchMoves() { addWatched(1); }
    void unwatchMoves() { addWatched(-1); }
    bool watched() const { return watches_ > 0; }
    bool holdsWatched() const { return watchedBelow_ > 0; }  // itself or one below it

    SceneObject* parent() const { return parent_; }
    // Keeps the world pose by default, as a detach from a group must.
    void setParent(SceneObject* parent, bool keepWorldPose = true);
    const std::vector<SceneObject*>& children() const { return children_; }
    SceneObject* child(std::size_t index) const;
    std::size_t childCount() const { return children_.size(); }
    SceneObject* findChild(const std::string& name) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* componentByClass(const std::string& className) const;
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() const {
        for (auto* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    // Attaches a component built in code; its creation moments follow the object's state.
    Component& addComponent(std::unique_ptr<Component> component, const ClassInfo& info);

private:
    friend class Engine;
    friend class SceneLoader;
    // Dying: removed from the handle table and from every search, freed by the engine soon.
    void markDead();
    // After a change of its own flag or of its parent: this object and those below it.
    void refreshActivity();
    void changed() {
        ownChange_ = ++lastChange_;
        if (watchedBelow_ > 0) noteMoved();
    }
    void noteMoved();
    void addWatched(int count);
    // To this object and every one above it.
    void addWatchedBelow(std::int64_t count);
    struct WorldPose {
        Vec3 position{0.0f};
        Quat rotation = identityRotation();
        Vec3 scale{1.0f};
    };
    const WorldPose& worldFrame() const;
    inline static std::uint64_t lastChange_ = 0;  // one count for every object of the run

    Engine* engine_;
    ObjectId id_;
    std::uint64_t order_;
    std::string name_ = "Object";
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool removalPending_ = false;
    bool dead_ = false;
    Vec3 localPosition_{0.0f};
    Quat localRotation_ = identityRotation();
    Vec3 localScale_{1.0f};
    std::uint64_t ownChange_ = 0;
    std::uint32_t watches_ = 0;
    std::uint32_t watchedBelow_ = 0;  // watches of this object and of all below it
    bool inJournal_ = false;
    // The world pose as of the change stamp WORLDSTAMP_; no stamp takes the largest value.
    mutable WorldPose world_;
    mutable std::uint64_t worldStamp_ = UINT64_MAX;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform

namespace platform {
template <class T>
Ref<T>::Ref(T* component)
    : object_(component ? &component->object() : nullptr), component_(component) {}
}  // namespace platform
