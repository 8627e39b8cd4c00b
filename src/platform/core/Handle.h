#pragma once
#include <cstdint>

namespace platform {

class SceneObject;
class Component;

using ObjectId = std::uint64_t;

// Looks a live object up by id; ids are never reused, so a dead object reads as none.
SceneObject* findLiveObject(ObjectId id);

// A reference to a scene object that reads as none once the object dies.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(SceneObject* object);  // NOLINT: references are made from objects freely
    SceneObject* get() const { return id_ ? findLiveObject(id_) : nullptr; }
    SceneObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    bool operator==(const ObjectRef& other) const { return get() == other.get(); }

private:
    ObjectId id_ = 0;
};

// A reference to a component; components live exactly as long as their object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* component);  // NOLINT
    T* get() const { return object_.get() ? component_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    ObjectRef object_;
    T* component_ = nullptr;
};

}  // namespace platform
