/*
 * Registers OffObject by name, which lets animation events call it.
 */
#include "robocar/AnimEvent.h"

#include "platform/core/ClassBuilder.h"

namespace game {

void AnimEvent::describe(platform::ClassBuilder<AnimEvent>& c) {
    c.op("OffObject", &AnimEvent::OffObject);
}

}  // namespace game
