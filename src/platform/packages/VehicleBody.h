#pragma once
#include "platform/core/ClassBuilder.h"
#include "platform/core/Component.h"

namespace platform {

class RigidBody;

// The second vehicle package's vehicle body: sits on the vehicle next to its rigid body.
class VehicleBody : public Component {
public:
    static void describe(ClassBuilder<VehicleBody>&) {}

    // The rigid body that the vehicle drives with; none when the object carries none.
    RigidBody* rigidBody() const;
};

}  // namespace platform
