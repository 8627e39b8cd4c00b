/*
 * Runs a grenade from its start: start() schedules both the blast and the removal, and update()
 * drains the timer image meanwhile.
 */
#include "robocar/ActivateTime.h"

#include "platform/core/ClassBuilder.h"
#include "platform/render/MeshRenderer.h"


namespace game {

void ActivateTime::describe(platform::ClassBuilder<ActivateTime>& c) {
    c.field("Timer", &ActivateTime::Timer)
        .field("activateTime", &ActivateTime::activateTime)
        .field("destroyTime", &ActivateTime::destroyTime)
        .op("GrenadeActive", &ActivateTime::GrenadeActive);
}

void ActivateTime::start() {
    // Both delays count from here, not one after the other, so destroyTime has to cover the fuse
    // as well as the blast.
    engine().remove(gameObject(), destroyTime);
    invoke(&ActivateTime::GrenadeActive, activateTime);
}

// A full timer drains in about 6.1 seconds.
void ActivateTime::update() {
    if (auto* timer = Timer.get()) timer->setFill(timer->fill() + deltaTime() * -0.163f);
}

void ActivateTime::GrenadeActive() {
    if (auto* mesh = gameObject().getComponent<platform::MeshRenderer>()) mesh->setEnabled(false);
    platform::setActive(gameObject().child(0), true);
}

}  // namespace game
