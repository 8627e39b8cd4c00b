/*
 * Cuts the intro short on a press: all its listed cameras go off, the skip button goes with them,
 * and the objective dialog opens without waiting for the animation's end.
 */
#include "flow/skipButtonScript.h"

#include "game/SceneArrays.h"
#include "platform/core/ClassBuilder.h"

namespace game {

void skipButtonScript::describe(platform::ClassBuilder<skipButtonScript>& c) {
    c.field("AnimaionsCameras", &skipButtonScript::AnimaionsCameras)
        .field("skipButton", &skipButtonScript::skipButton)
        .field("objectiveDia", &skipButtonScript::objectiveDia)
        .op("SkipButton", &skipButtonScript::SkipButton);
}

void skipButtonScript::SkipButton() {
    setAllActive(AnimaionsCameras, false);
    platform::setActive(skipButton, false);
    platform::setActive(objectiveDia, true);
}

}  // namespace game
