#include "platform/packages/VehicleBody.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace platform {

RigidBody* VehicleBody::rigidBody() const { return object().getComponent<RigidBody>(); }

}  // namespace platform
