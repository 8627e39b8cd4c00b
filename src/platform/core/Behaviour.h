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

// Base of the game's own behaviour classes: the engine services a behaviour reaches
// by name, as the game's rules are written.
class Behaviour : public Component {
protected:
    SceneObject& gameObject() const { return object(); }

    // Timed call of one of this behaviour's own operations, in seconds of game time.
    void invoke(const std::string& operation, double delaySeconds) {
        engine().invoke(*this, operation, delaySeconds);
    }
    bool isInvoking(const std::string& operation) const {
        return engine().isInvoking(*this, operation);
    }
    void startSequence(const std::string& name) { engine().startSequence(*this, name); }

    PreferenceStore& store() const { return engine().store(); }
    AdsFacade& ads() const { return engine().ads(); }
    float deltaTime() const { return engine().deltaTime(); }
    void setTimeScale(float scale) const { engine().setTimeScale(scale); }
    void loadScene(const std::string& name) const { engine().requestSceneLoad(name); }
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
