/*
 * Filters entering colliders down to one tag, then invokes a copy of the bindings in list order
 * with the engine.
 */
#include "platform/physics/TriggerEvent.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace platform {

void TriggerEvent::describe(ClassBuilder<TriggerEvent>& c) {
    c.field("tag", &TriggerEvent::tag).field("bindings", &TriggerEvent::bindings);
}

void TriggerEvent::onTriggerEnter(Collider& other) {
    if (other.isTrigger) return;  // this object entered someone else's volume
    // A collider on a child object is thus judged by the tag of its body's object, not its own.
    const RigidBody* body = other.attachedBody();
    const SceneObject& entering = body ? body->object() : other.object();
    if (entering.tag() != tag) return;
    const std::vector<Binding> calls = bindings;  // a call may change the list
    for (const Binding& binding : calls) binding.invoke(engine());
}

}  // namespace platform
