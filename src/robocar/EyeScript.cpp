/*
 * Casts a ray from this object along its forward direction each frame and moves the crosshair to
 * the point it hits. A missing physics world is treated like a miss, which puts the crosshair
 * back.
 */
#include "robocar/EyeScript.h"

#include "platform/core/ClassBuilder.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

void EyeScript::describe(platform::ClassBuilder<EyeScript>& c) {
    c.field("CrossHair", &EyeScript::CrossHair);
}

void EyeScript::update() {
    auto* crossHair = CrossHair.get();
    if (!crossHair) return;
    auto* world = engine().service<platform::PhysicsWorld>();
    const auto hit = world ? world->raycast(gameObject().position(), gameObject().forward(), reach)
                           : std::nullopt;
    if (hit && hit->collider)
        crossHair->setPosition(hit->point);
    else
        crossHair->setLocalPosition(platform::Vec3(0.0f));
}

}  // namespace game
