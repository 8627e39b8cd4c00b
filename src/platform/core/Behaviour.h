#pragma once
#include <string>
#include <string_view>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Sequence.h"

namespace platform {

class PreferenceStore;
class AdsFacade;

// Base of the game's own behaviour classes: the engine services a behaviour reaches
// by name, as the game's rules are written.
class Behaviour : public Component {
protected:
    SceneObject& gameObject() const { return object(); }

    // Timed call of one of this behaviour's own operations, in seconds of game time, named
    // by member so that a misspelt name does not compile.
    template <class T>
    void invoke(void (T::*operation)(), double delaySeconds) {
        engine().scheduler().invoke(static_cast<T&>(*this), operation, delaySeconds);
    }
    template <class T>
    bool isInvoking(void (T::*operation)()) const {
        const OperationInfo* op = classInfo().operationFor(memberKey(operation));
        return op && engine().scheduler().isInvoking(*this, op->name);
    }
    template <class T>
    void cancelInvoke(void (T::*operation)()) {
        if (const OperationInfo* op = classInfo().operationFor(memberKey(operation)))
            engine().scheduler().cancelInvoke(*this, op->name);
    }
    template <class T>
    void startSequence(Sequence (T::*sequence)()) {
        engine().scheduler().startSequence(static_cast<T&>(*this), sequence);
    }

    // The run's store and adverts; a class that reaches them says so in its description
    // (ClassBuilder::uses), so a scene using them does not load in a run without them.
    // Templates only so that this header needs neither module: callers include theirs.
    template <class Store = PreferenceStore>
    Store& store() const {
        return *engine().service<Store>();
    }
    template <class Ads = AdsFacade>
    Ads& ads() const {
        return *engine().service<Ads>();
    }
    float deltaTime() const { return engine().deltaTime(); }
    void setTimeScale(float scale) const { engine().setTimeScale(scale); }
    void loadScene(const std::string& name) const { engine().scenes().request(name); }
    static void log(std::string_view line) { logLine(line); }

    SceneObject* findByName(const std::string& name) const { return engine().findByName(name); }
    template <class T>
    T* findComponent() const {
        return engine().template findComponent<T>();
    }
};

// Sets an optional object active or inactive; a missing one makes the step do nothing.
inline void setActive(SceneObject* object, bool active) {
    if (object) object->setActive(active);
}
inline void setActive(const ObjectRef& object, bool active) { setActive(object.get(), active); }

}  // namespace platform
