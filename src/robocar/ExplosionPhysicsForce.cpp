/*
 * Pushes bodies away and deals blast damage, once per explosion. The sequence begun in start waits
 * a frame, gathers the bodies in a sphere sized by the effect's multiplier, then gives each an
 * impulse and passes its object to hit, which picks the consequence by layer.
 */
#include "robocar/ExplosionPhysicsForce.h"

#include <algorithm>
#include <vector>

#include "game/Layers.h"
#include "platform/core/ClassBuilder.h"
#include "platform/packages/ExplosionEffect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "robocar/TargetScriptPlayer.h"
#include "world/TargetScript.h"
#include "world/TrafficHandlerScript.h"

namespace game {

namespace {
constexpr float missileReach = 5.0f;
constexpr float explosionReach = 10.0f;
}  // namespace

void ExplosionPhysicsForce::describe(platform::ClassBuilder<ExplosionPhysicsForce>& c) {
    c.field("explosionForce", &ExplosionPhysicsForce::explosionForce)
        .field("Missile", &ExplosionPhysicsForce::Missile);
}

void ExplosionPhysicsForce::start() { engine().scheduler().startSequence(*this, push()); }

// An effect made without a multiplier is an effect at its own size.
float ExplosionPhysicsForce::effectMultiplier() const {
    const auto* effect = gameObject().getComponent<platform::ExplosionEffect>();
    return effect ? effect->multiplier : 1.0f;
}

platform::Sequence ExplosionPhysicsForce::push() {
    // Multiplier and position are read after this wait, so values set during the explosion's first
    // frame still count.
    co_await platform::nextFrame();
    auto* world = engine().service<platform::PhysicsWorld>();
    if (!world) co_return;
    const float m = effectMultiplier();
    // With a multiplier of 2 an explosion reaches 20 units and a missile's 10.
    r = m * (Missile ? missileReach : explosionReach);
    const platform::Vec3 centre = gameObject().position();
    std::vector<platform::RigidBody*> bodies;
    for (auto* collider : world->overlapSphere(centre, r)) {
        auto* body = collider->attachedBody();
        // A body with several colliders turns up once for each; listing it once gives it a single
        // push and a single hit.
        if (body && std::ranges::find(bodies, body) == bodies.end()) bodies.push_back(body);
    }
    for (auto* body : bodies) {
        body->addExplosionForce(explosionForce * m, centre, r, m, platform::ForceMode::Impulse);
        hit(body->object());
    }
}

void ExplosionPhysicsForce::hit(platform::SceneObject& struck) {
    switch (struck.layer()) {
        case layers::EnemyBlast:
        case layers::Enemy:
            log("Enemy");
            // Damage doesn't fall off with distance: an enemy at the rim takes the same 1.0 as one
            // at the centre.
            if (auto* enemy = struck.getComponent<TargetScript>()) enemy->Damage(1.0f);
            break;
        case layers::Player:
            log("Player");
            if (auto* player = struck.getComponent<TargetScriptPlayer>(); player && !Missile)
                player->Blast();
            break;
        case layers::Traffic:
            log("Traffic");
            if (auto* traffic = struck.getComponent<TrafficHandlerScript>())
                traffic->TrafficDestroy();
            break;
        // Bodies on other layers are pushed and nothing more.
        default:
            break;
    }
}

}  // namespace game
