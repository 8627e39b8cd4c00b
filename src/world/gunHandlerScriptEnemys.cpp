/*
 * Runs an armed enemy or soldier each frame until the game is complete. The Soldier flag picks the
 * branch: a soldier looks for the closest tagged object, while a gunner turns towards the player's
 * active car. Both fire only within radiusYouWant and when a ray from the muzzle meets an object
 * with the right tag. Shots then pass through FireButtonClickDown, which spaces them out, to
 * Shoot.
 */
#include "world/gunHandlerScriptEnemys.h"

#include <cmath>

#include "game/Layers.h"
#include "level/GameplayScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassBuilder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "world/FindClosest.h"

namespace game {

void gunHandlerScriptEnemys::describe(platform::ClassBuilder<gunHandlerScriptEnemys>& c) {
    c.field("LookAt", &gunHandlerScriptEnemys::LookAt)
        .field("LookAtLimit", &gunHandlerScriptEnemys::LookAtLimit)
        .field("fire", &gunHandlerScriptEnemys::fire)
        .field("radiusYouWant", &gunHandlerScriptEnemys::radiusYouWant)
        .field("bullet", &gunHandlerScriptEnemys::bullet)
        .field("BulletPosition", &gunHandlerScriptEnemys::BulletPosition)
        .field("muzzleFlash", &gunHandlerScriptEnemys::muzzleFlash)
        .field("nextimeFire", &gunHandlerScriptEnemys::nextimeFire)
        .field("MyControl", &gunHandlerScriptEnemys::MyControl)
        .field("SoldierTarget", &gunHandlerScriptEnemys::SoldierTarget)
        .field("Soldier", &gunHandlerScriptEnemys::Soldier)
        .op("FireButtonClickDown", &gunHandlerScriptEnemys::FireButtonClickDown)
        .op("Shoot", &gunHandlerScriptEnemys::Shoot);
}

// Replaces whatever was set in the MyControl field.
void gunHandlerScriptEnemys::start() { MyControl = findComponent<SceneManagerG>(); }

void gunHandlerScriptEnemys::update() {
    if (GameplayScript::isGameComplete) return;
    if (Soldier) {
        soldierStep();
        return;
    }
    auto* manager = MyControl.get();
    if (auto* car = manager ? manager->activeCar.get() : nullptr) gunnerStep(*car);
}

void gunHandlerScriptEnemys::soldierStep() {
    // Searched afresh each frame, so SoldierTarget is empty as soon as nothing carries the tag.
    auto* target = FindClosestEnemy(tags::Missile);
    SoldierTarget = target;
    if (!target) return;
    // Two tags are at work: the range is measured to the closest Missile object, but the shot
    // needs the ray to meet an Enemy one. The soldier is not turned here.
    if (glm::distance(gameObject().position(), target->position()) <
        static_cast<float>(radiusYouWant))
        fireIfRayMeets(tags::Enemy);
}

void gunHandlerScriptEnemys::gunnerStep(platform::SceneObject& activeCar) {
    // Exactly at the radius the gunner neither aims nor fires.
    if (!(glm::distance(activeCar.position(), gameObject().position()) <
          static_cast<float>(radiusYouWant)))
        return;
    // Aiming comes first because the ray follows the muzzle, which may turn with the gunner.
    aimAt(aimPointOf(activeCar));
    fireIfRayMeets(tags::Player);
}

void gunHandlerScriptEnemys::aimAt(const platform::Vec3& aimPoint) {
    if (LookAtLimit) {
        // The swivel turns about the vertical only; a gunner without one stays as it is.
        auto* swivel = gameObject().child(0);
        if (!swivel) return;
        auto facing = platform::lookRotation(aimPoint - swivel->position());
        if (!facing) return;
        // The full turn is set in world space, then read back as a local one, so that the tilt can
        // be dropped relative to the parent.
        swivel->setRotation(*facing);
        // Its yaw alone: where its forward axis points, seen from above.
        const platform::Vec3 ahead = swivel->localRotation() * platform::Vec3(0.0f, 0.0f, 1.0f);
        // Straight ahead (0, 0, 1) gives 0, and (1, 0, 0) gives a quarter turn.
        const float yaw = std::atan2(ahead.x, ahead.z);
        swivel->setLocalRotation(glm::angleAxis(yaw, platform::Vec3(0.0f, 1.0f, 0.0f)));
        return;
    }
    // Without the limit the whole object turns, tilt included.
    if (!LookAt) return;
    if (auto facing = platform::lookRotation(aimPoint - gameObject().position()))
        gameObject().setRotation(*facing);
}

void gunHandlerScriptEnemys::fireIfRayMeets(const std::string& tag) {
    auto* muzzle = BulletPosition.get();
    auto* world = engine().service<platform::PhysicsWorld>();
    if (!muzzle || !world) return;
    const auto hit = world->raycast(muzzle->position(), muzzle->forward(), rayLength);
    // An object with another tag in the ray's result holds the fire.
    if (hit && hit->object && hit->object->tag() == tag) FireButtonClickDown();
}

void gunHandlerScriptEnemys::FireButtonClickDown() {
    const double now = engine().timeSeconds();
    // nextimeFire is also a described field, so a value set there delays the first shot.
    if (now < nextimeFire) return;
    nextimeFire = static_cast<float>(now + fireInterval);
    Shoot();
}

// Has no time check of its own. Sound and flash play even when there is no muzzle to spawn a
// bullet from.
void gunHandlerScriptEnemys::Shoot() {
    if (auto* sound = gameObject().getComponent<platform::AudioSource>())
        if (!fire.name.empty()) sound->PlayOneShot(fire.name);
    if (auto* flash = muzzleFlash.get()) flash->Play();
    auto* muzzle = BulletPosition.get();
    if (!muzzle) return;
    auto* shot = engine().instantiate(bullet, muzzle->position(), muzzle->rotation());
    if (auto* body = shot ? shot->getComponent<platform::RigidBody>() : nullptr)
        body->addForce(muzzle->forward() * shotForce, platform::ForceMode::Force);
}

platform::SceneObject* gunHandlerScriptEnemys::FindClosestEnemy(const std::string& TagFind) const {
    return findClosestWithTag(engine(), gameObject().position(), TagFind);
}

}  // namespace game
