/*
 * Registers the animator field and the ShakeCamera operation, so scene data can set and call them.
 */
#include "robocar/CameraShake.h"

#include "platform/core/ClassBuilder.h"

namespace game {

void CameraShake::describe(platform::ClassBuilder<CameraShake>& c) {
    c.field("CamerShakeAnimator", &CameraShake::CamerShakeAnimator)
        .op("ShakeCamera", &CameraShake::ShakeCamera);
}

}  // namespace game
