#include "level/LevelClasses.h"

#include "platform/core/ClassRegistry.h"

namespace game {

void registerLevelClasses() {
    auto& registry = platform::ClassRegistry::instance();
    (void)registry;
}

}  // namespace game
