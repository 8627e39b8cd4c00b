/*
 * Flies a camera from input: each update adds the look input to two running angles, rebuilds the
 * rotation from them, then moves along the new axes.
 */
#include "robocar/CameraMove.h"

#include "platform/core/ClassBuilder.h"
#include "platform/input/Input.h"

namespace game {

void CameraMove::describe(platform::ClassBuilder<CameraMove>&) {}

// Look input is not scaled by frame time; movement is.
void CameraMove::update() {
    const auto* input = engine().service<platform::Input>();
    if (!input) return;
    X += input->axis("Mouse X") * rSpeed;
    Y += input->axis("Mouse Y") * rSpeed;
    platform::SceneObject& self = gameObject();
    // Pitch applies first and yaw second, about the upright axis, so turning never adds roll.
    self.setLocalRotation(glm::angleAxis(glm::radians(X), platform::Vec3(0, 1, 0)) *
                          glm::angleAxis(glm::radians(Y), platform::Vec3(-1, 0, 0)));
    const float seconds = deltaTime();
    // Read after the turn, so movement follows this frame's heading.
    const platform::Vec3 right = self.rotation() * platform::Vec3(1, 0, 0);
    self.setPosition(self.position() +
                     self.forward() * (mSpeed * input->axis("Vertical") * seconds));
    self.setPosition(self.position() + right * (mSpeed * input->axis("Horizontal") * seconds));
}

}  // namespace game
