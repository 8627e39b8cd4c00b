#include "flow/FlowClasses.h"

#include "platform/core/ClassRegistry.h"

namespace game {

void registerFlowClasses() {
    auto& registry = platform::ClassRegistry::instance();
    (void)registry;
}

}  // namespace game
