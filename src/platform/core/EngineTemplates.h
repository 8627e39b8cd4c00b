#pragma once
// Template members of Engine; included at the end of Engine.h.
#include "platform/core/ClassRegistry.h"
#include "platform/core/SceneObject.h"

namespace platform {

template <class T>
T& Engine::addComponent(SceneObject& object) {
    const ClassInfo& info = ClassRegistry::instance().of<T>();
    return static_cast<T&>(object.addComponent(info.create(), info));
}

template <class F>
void Engine::forEachComponent(F&& f, bool includeInactive) const {
    for (auto& object : objects_) {
        if (object->isRemovalPending() || (!includeInactive && !object->activeInHierarchy()))
            continue;
        for (auto& component : object->components())
            if (f(*component)) return;
    }
}

template <class T>
T* Engine::findComponent(bool includeInactive) const {
    T* found = nullptr;
    forEachComponent(
        [&](Component& c) {
            found = dynamic_cast<T*>(&c);
            return found != nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> Engine::findComponents(bool includeInactive) const {
    std::vector<T*> found;
    forEachComponent(
        [&](Component& c) {
            if (auto* t = dynamic_cast<T*>(&c)) found.push_back(t);
            return false;
        },
        includeInactive);
    return found;
}

}  // namespace platform
