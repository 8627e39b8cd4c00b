#include "robocar/RobocarClasses.h"

#include "platform/core/ClassRegistry.h"

namespace game {

void registerRobocarClasses() {
    auto& registry = platform::ClassRegistry::instance();
    (void)registry;
}

}  // namespace game
