#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/MemberKey.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Sequence.h"

namespace platform {

class PreferenceStore;
class AdsFacade;

// Base of the game's own behaviour classes: the engine services a behaviour reaches
// by name, as the game's rules are written. Only declares the engine, so that every behaviour
// header stays light; a source that reaches the engine itself includes Engine.h.
class Behaviour : public Component {
protected:
    SceneObject& gameObject() const { return object(); }

    // Timed call of one of this behaviour's own operations, in seconds of game time, named
    // by member so that a misspelt name does not compile.
    template <class T>
    void invoke(void (T::*operation)(), double delaySeconds) {
        invokeMember(memberKey(operation), delaySeconds);
    }
    template <class T>
    bool isInvoking(void (T::*operation)()) const {
        return isInvokingMember(memberKey(operation));
    }
    template <class T>
    void cancelInvoke(void (T::*operation)()) {
        cancelInvokeMember(memberKey(operation));
    }
    template <class T>
    void startSequence(Sequence (T::*sequence)()) {
        startSequenceMember(memberKey(sequence));
    }

    // The run's store and adverts; a class that reaches them says so in its description
    // (ClassBuilder::uses), so a scene using them does not load in a run without them.
    // Templates only so that this header needs neither module: callers include theirs.
    template <class Store = PreferenceStore>
    Store& store() const {
        return *engineFor<Store>().template service<Store>();
    }
    template <class Ads = AdsFacade>
    Ads& ads() const {
        return *engineFor<Ads>().template service<Ads>();
    }
    float deltaTime() const;
    void setTimeScale(float scale) const;
    void loadScene(const std::string& name) const;
    static void log(std::string_view line) { logLine(line); }

    SceneObject* findByName(const std::string& name) const;
    template <class T>
    T* findComponent() const {
        return engineFor<T>().template findComponent<T>();
    }

private:
    // The engine, typed through T so that the templates above compile against the declared
    // engine; the source that uses one of them includes Engine.h.
    template <class T>
    std::conditional_t<true, Engine, T>& engineFor() const {
        return engine();
    }
    void invokeMember(const std::string& member, double delaySeconds);
    bool isInvokingMember(const std::string& member) const;
    void cancelInvokeMember(const std::string& member);
    void startSequenceMember(const std::string& member);
};

// Sets an optional object active or inactive; a missing one makes the step do nothing.
inline void setActive(SceneObject* object, bool active) {
    if (object) object->setActive(active);
}
inline void setActive(const ObjectRef& object, bool active) { setActive(object.get(), active); }

}  // namespace platform
