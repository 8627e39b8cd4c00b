#include "world/WorldClasses.h"

#include "platform/core/ClassRegistry.h"

namespace game {

void registerWorldClasses() {
    auto& registry = platform::ClassRegistry::instance();
    (void)registry;
}

}  // namespace game
