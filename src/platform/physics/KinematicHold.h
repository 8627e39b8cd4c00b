#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

// Holds the rigid body on its object kinematic (still, moved only by animation) while any
// hold is taken: each user takes one and gives it back, and the body moves again only once
// every hold is back, so one user never ends another's freeze early. An object that goes
// inactive lets go of every hold, so it never reappears frozen.
class KinematicHold : public Component {
public:
    static void describe(ClassBuilder<KinematicHold>&) {}

    using Ticket = std::uint64_t;
    Ticket hold();
    // A ticket no longer held (given back, or let go when the object went inactive) does nothing.
    void release(Ticket ticket);
    bool held() const { return !holds_.empty(); }

    void onDisable() override;

private:
    void apply();

    std::vector<Ticket> holds_;
    Ticket next_ = 1;
};

}  // namespace platform
