#include "garage/GarageClasses.h"

#include "platform/core/ClassRegistry.h"

namespace game {

void registerGarageClasses() {
    auto& registry = platform::ClassRegistry::instance();
    (void)registry;
}

}  // namespace game
