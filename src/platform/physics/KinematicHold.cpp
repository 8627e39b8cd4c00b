/*
 * Derives the body's isKinematic from whether the list of open tickets is empty.
 */
#include "platform/physics/KinematicHold.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace platform {

KinematicHold::Ticket KinematicHold::hold() {
    holds_.push_back(next_);
    apply();
    return next_++;
}

void KinematicHold::release(Ticket ticket) {
    if (std::erase(holds_, ticket) > 0) apply();
}

void KinematicHold::onDisable() {
    // next_ is not reset, so an old ticket cannot match a later hold.
    holds_.clear();
    apply();
}

void KinematicHold::apply() {
    if (auto* body = object().getComponent<RigidBody>()) body->isKinematic = held();
}

}  // namespace platform
