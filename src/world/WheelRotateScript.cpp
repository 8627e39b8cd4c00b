/*
 * Turns its object a little each frame, at a rate independent of the frame rate.
 */
#include "world/WheelRotateScript.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/ClassBuilder.h"

namespace game {

void WheelRotateScript::describe(platform::ClassBuilder<WheelRotateScript>& c) {
    c.field("speed", &WheelRotateScript::speed);
}

void WheelRotateScript::update() {
    // At a speed of 180, a frame of 0.02 s turns it by 3.6 degrees; a negative speed turns it the
    // other way.
    const float radians = glm::radians(deltaTime() * static_cast<float>(speed));
    auto& wheel = gameObject();
    wheel.setLocalRotation(wheel.localRotation() *
                           glm::angleAxis(radians, platform::Vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace game
