#include "game/GameClasses.h"

#include "platform/core/ClassRegistry.h"

namespace game {

void registerGameClasses() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    auto& registry = platform::ClassRegistry::instance();
    (void)registry;
}

}  // namespace game
