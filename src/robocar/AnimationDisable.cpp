/*
 * Registers Disable as an operation, so animation events can call it.
 */
#include "robocar/AnimationDisable.h"

#include "platform/core/ClassBuilder.h"

namespace game {

void AnimationDisable::describe(platform::ClassBuilder<AnimationDisable>& c) {
    c.op("Disable", &AnimationDisable::Disable);
}

}  // namespace game
