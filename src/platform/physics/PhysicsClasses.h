#pragma once

namespace platform {

// Adds the physics components to the class registry.
void registerPhysicsClasses();

}  // namespace platform
