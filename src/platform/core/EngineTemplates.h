/*
 * Binds services by type and finds them again, creates components through the class registry, and
 * walks the scene's objects by tag or by component. Both component searches run on
 * forEachComponent, whose callback returns true to stop the walk. Services are held by address, so
 * each must outlive its use through the engine.
 */
#pragma once
// Template members of Engine; included at the end of Engine.h.
#include "platform/core/ClassRegistry.h"
#include "platform/core/SceneObject.h"

namespace platform {

template <class T>
void Engine::addService(T& service) {
    // The key is the type T named at the call, not the object's dynamic type, and service() casts
    // back to that same T.
    services_.push_back(BoundService{std::type_index(typeid(T)), &service});
    if constexpr (std::is_base_of_v<FrameService, T>) frameServices_.push_back(&service);
}

template <class T>
T* Engine::service() const {
    // An exact type match is tried first, and the earliest entry of a type wins.
    for (auto& bound : services_)
        if (bound.type == std::type_index(typeid(T))) return static_cast<T*>(bound.service);
    // A service bound as its implementation answers for its interface too.
    if constexpr (std::is_polymorphic_v<T>)
        for (auto* frameService : frameServices_)
            if (auto* found = dynamic_cast<T*>(frameService)) return found;
    return nullptr;
}

template <class T>
T& Engine::addComponent(SceneObject& object) {
    const ClassInfo& info = ClassRegistry::instance().of<T>();
    return static_cast<T&>(object.addComponent(info.create(), info));
}

template <class F>
void Engine::forEachWithTag(const std::string& tag, F&& visit) const {
    auto list = tagged_.find(tag);
    if (list == tagged_.end()) return;
    for (SceneObject* object : list->second)
        if (!object->isRemovalPending() && object->activeInHierarchy()) visit(*object);
}

template <class F>
void Engine::forEachComponent(F&& f, bool includeInactive) const {
    for (auto& object : objects_) {
        if (object->isRemovalPending() || (!includeInactive && !object->activeInHierarchy()))
            continue;
        // A true result from F ends the whole walk, not just this object.
        for (auto& component : object->components())
            if (f(*component)) return;
    }
}

template <class T>
T* Engine::findComponent(bool includeInactive) const {
    T* found = nullptr;
    forEachComponent(
        [&](Component& c) {
            // A failed cast sets this back to null, so a walk without a match ends with null.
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
            // False keeps the walk going, so later matches are collected too.
            return false;
        },
        includeInactive);
    return found;
}

}  // namespace platform
