#pragma once

namespace platform {

// Adds every component class of the platform to the class registry (once per process).
void registerPlatformClasses();

}  // namespace platform
