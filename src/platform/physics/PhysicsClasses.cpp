/*
 * Enters the physics components in the class registry, each under a string that matches its class
 * name. A component added to this list must be a concrete type with its header included above.
 */
#include "platform/physics/PhysicsClasses.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/ClassRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/KinematicHold.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TriggerEvent.h"

namespace platform {

void registerPhysicsClasses() {
    auto& registry = ClassRegistry::instance();
    // Collider has no entry of its own: it is abstract, so only its four concrete shapes are
    // listed.
    registry.add<RigidBody>("RigidBody");
    registry.add<KinematicHold>("KinematicHold");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<SphereCollider>("SphereCollider");
    registry.add<CapsuleCollider>("CapsuleCollider");
    registry.add<MeshCollider>("MeshCollider");
    registry.add<PhysicsSettings>("PhysicsSettings");
    registry.add<TriggerEvent>("TriggerEvent");
}

}  // namespace platform
