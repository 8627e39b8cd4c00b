/*
 * Spins a wheel about its local x axis while the static flag shared by all wheels is set.
 */
#include "garage/WheelRotateScript1.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/ClassBuilder.h"

namespace game {

namespace {
constexpr float degreesPerSecond = -360.0f;
}

void WheelRotateScript1::describe(platform::ClassBuilder<WheelRotateScript1>& c) {
    c.staticField("isrotate", &WheelRotateScript1::isrotate)
        .resetStatics(&WheelRotateScript1::resetStatics);
}

void WheelRotateScript1::resetStatics() { isrotate = false; }

void WheelRotateScript1::start() { isrotate = false; }

void WheelRotateScript1::update() {
    if (!isrotate) return;
    // Scaled by frame time: a 0.02 s frame turns the wheel by -7.2 degrees.
    const float radians = glm::radians(degreesPerSecond * deltaTime());
    auto& wheel = gameObject();
    // Multiplying on the right applies the turn in the wheel's own axes.
    wheel.setLocalRotation(wheel.localRotation() *
                           glm::angleAxis(radians, platform::Vec3(1.0f, 0.0f, 0.0f)));
}

}  // namespace game
