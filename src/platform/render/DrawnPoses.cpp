/*
 * Smooths drawing between physics steps: fixedStep records the last two poses of each active
 * object with a RigidBody, and correction turns them into a world-space matrix that carries a
 * model to the blended pose. Recording has to follow the step's final movement, since an object no
 * longer at its recorded pose gets no correction.
 */
#include "platform/render/DrawnPoses.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/SceneObject.h"

namespace platform {

namespace {

// A body that moved further than this in one step was put there, not driven there.
constexpr float teleportDistance = 5.0f;

glm::mat4 pose(const Vec3& position, const Quat& rotation) {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
}

}  // namespace

void DrawnPoses::fixedStep(double /*seconds*/) {
    // Built afresh, so removed or inactive objects drop out; one that returns starts with both
    // poses equal.
    std::unordered_map<ObjectId, StepPoses> next;
    for (const auto& owned : engine_.objects()) {
        const SceneObject& object = *owned;
        if (!object.activeInHierarchy() || !object.componentByClass("RigidBody")) continue;
        StepPoses step{object.position(), object.rotation(), object.position(), object.rotation()};
        if (auto found = poses_.find(object.id()); found != poses_.end()) {
            step.previousPosition = found->second.position;
            step.previousRotation = found->second.rotation;
        }
        next.emplace(object.id(), step);
    }
    poses_ = std::move(next);
}

glm::mat4 DrawnPoses::correction(const SceneObject& object) const {
    // The nearest recorded ancestor decides, so parts below a body move with it.
    for (const SceneObject* o = &object; o; o = o->parent()) {
        const auto found = poses_.find(o->id());
        if (found == poses_.end()) continue;
        const StepPoses& step = found->second;
        const Vec3 position = o->position();
        const Quat rotation = o->rotation();
        if (position != step.position || rotation != step.rotation ||
            glm::length(step.position - step.previousPosition) > teleportDistance)
            return glm::mat4(1.0f);
        const auto between = static_cast<float>(std::clamp(engine_.fixedStepProgress(), 0.0, 1.0));
        const glm::mat4 drawn =
            pose(glm::mix(step.previousPosition, step.position, between),
                 glm::slerp(step.previousRotation, step.rotation, between));
        // Undoes the step's pose, then applies the drawn one: for x going from 0 to 2, a quarter
        // through, the shift is -1.5.
        return drawn * glm::inverse(pose(step.position, step.rotation));
    }
    return glm::mat4(1.0f);
}

}  // namespace platform
