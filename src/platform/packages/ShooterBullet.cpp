/*
 * Moves a bullet by casting a ray over each step's stretch: it advances the whole way if nothing
 * is hit, else it ends at the hit point. Its removal is already scheduled in start(), so a bullet
 * that hits nothing goes as well.
 */
#include "platform/packages/ShooterBullet.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Finite.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

void ShooterBullet::start() { engine().remove(object(), lifetime); }

void ShooterBullet::fixedUpdate() {
    // After a hit the removal may still be pending when the next step comes; without this the
    // bullet would fly on and could report a second hit.
    if (object().isRemovalPending()) return;
    const Vec3 from = object().position();
    const Vec3 to =
        from + object().forward() * (speed * static_cast<float>(Engine::fixedStepSeconds));
    if (!isFinite(to)) return;
    auto* world = engine().service<PhysicsWorld>();
    const auto hit = world ? world->raycast(from, to - from, glm::length(to - from)) : std::nullopt;
    if (!hit) {
        object().setPosition(to);
        return;
    }
    object().setPosition(hit->point);
    SceneObject* struck = hit->collider ? &hit->collider->object() : hit->object;
    if (struck && struckObject) struckObject(*struck);
    engine().remove(object());
}

void ShooterBullet::describe(ClassBuilder<ShooterBullet>& c) {
    c.field("speed", &ShooterBullet::speed).field("lifetime", &ShooterBullet::lifetime);
}

}  // namespace platform
