/*
 * Spawns a truck, waits, removes it and starts the same sequence again, endlessly.
 */
#include "world/VelocityScript.h"

#include "platform/core/ClassBuilder.h"

namespace game {

void VelocityScript::describe(platform::ClassBuilder<VelocityScript>& c) {
    c.field("WaitTime", &VelocityScript::WaitTime)
        .field("Truck", &VelocityScript::Truck)
        .sequence("Trk", &VelocityScript::Trk);
}

void VelocityScript::start() { startSequence(&VelocityScript::Trk); }

platform::Sequence VelocityScript::Trk() {
    // Kept as a reference because the truck may be gone before the wait ends; the removal is then
    // skipped.
    const platform::ObjectRef truck =
        engine().instantiate(Truck, gameObject().position(), gameObject().rotation());
    co_await platform::wait(WaitTime);
    if (auto* copy = truck.get()) engine().remove(*copy);
    startSequence(&VelocityScript::Trk);
}

}  // namespace game
