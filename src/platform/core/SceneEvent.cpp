/*
 * Runs a scene's bindings from the start or enable moment, whichever the when text names; begin()
 * fires at once, or through a waiting sequence when delay is positive.
 */
#include "platform/core/SceneEvent.h"

#include "platform/core/ClassBuilder.h"

namespace platform {

void SceneEvent::describe(ClassBuilder<SceneEvent>& c) {
    c.field("when", &SceneEvent::when)
        .field("delay", &SceneEvent::delay)
        .field("bindings", &SceneEvent::bindings)
        .op("Fire", &SceneEvent::Fire)
        .sequence("fireAfterDelay", &SceneEvent::fireAfterDelay);
}

void SceneEvent::start() {
    if (when == "start") begin();
}

void SceneEvent::onEnable() {
    if (when == "enable") begin();
}

void SceneEvent::begin() {
    if (delay > 0.0f)
        startSequence(&SceneEvent::fireAfterDelay);
    else
        Fire();
}

Sequence SceneEvent::fireAfterDelay() {
    co_await wait(delay);
    Fire();
}

void SceneEvent::Fire() {
    // Works on a copy, so a call that changes bindings cannot invalidate the loop.
    const std::vector<Binding> calls = bindings;
    for (auto& binding : calls) binding.invoke(engine());
}

}  // namespace platform
