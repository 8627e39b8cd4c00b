/*
 * Forwards what a behaviour asks for to the engine it belongs to, mostly to its scene list and
 * scheduler, and keeps no state of its own. Timed calls arrive as member keys made by the
 * templates in the header.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"

namespace platform {

float Behaviour::deltaTime() const { return engine().deltaTime(); }

void Behaviour::setTimeScale(float scale) const { engine().setTimeScale(scale); }

void Behaviour::loadScene(const std::string& name) const { engine().scenes().request(name); }

SceneObject* Behaviour::findByName(const std::string& name) const {
    return engine().findByName(name);
}

void Behaviour::invokeMember(const std::string& member, double delaySeconds) {
    engine().scheduler().invokeMember(*this, member, delaySeconds);
}

bool Behaviour::isInvokingMember(const std::string& member) const {
    // The scheduler is asked by operation name, so the key is translated first; a member with no
    // described operation counts as not waiting.
    const OperationInfo* op = classInfo().operationFor(member);
    return op && engine().scheduler().isInvoking(*this, op->name);
}

void Behaviour::cancelInvokeMember(const std::string& member) {
    if (const OperationInfo* op = classInfo().operationFor(member))
        engine().scheduler().cancelInvoke(*this, op->name);
}

void Behaviour::startSequenceMember(const std::string& member) {
    engine().scheduler().startMember(*this, member);
}

}  // namespace platform
