/*
 * Turns its object a little further in every update, by an angle scaled with the frame time, so
 * the rate does not depend on the frame rate.
 */
#include "platform/packages/ContinuousSpinner.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {

void ContinuousSpinner::update() {
    // A zero axis has no direction and could not be normalized.
    if (glm::length(axis) <= 0.0f) return;
    const float radians = glm::radians(degreesPerSecond * engine().deltaTime());
    object().setLocalRotation(object().localRotation() *
                              glm::angleAxis(radians, glm::normalize(axis)));
}

void ContinuousSpinner::describe(ClassBuilder<ContinuousSpinner>& c) {
    c.field("axis", &ContinuousSpinner::axis)
        .field("degreesPerSecond", &ContinuousSpinner::degreesPerSecond);
}

}  // namespace platform
