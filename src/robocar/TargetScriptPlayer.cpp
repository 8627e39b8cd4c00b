/*
 * Turns weapon hits and blasts on a player body into lost health, death and, if asked, a return to
 * life. Damage and Blast both pass through unharmable(), and a fatal one wrecks the vehicle look
 * and ends in die(), which sets `dead`, hides the body and tells the gameplay script of the
 * failure. Revive works only from that dead state and relies on the health that start() saved.
 */
#include "robocar/TargetScriptPlayer.h"

#include "platform/anim/Animator.h"
#include "platform/core/ClassBuilder.h"
#include "platform/packages/ThirdPersonCamera.h"
#include "platform/packages/VehicleBody.h"
#include "platform/packages/VehicleCameraController.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"

namespace game {

namespace {
// Positions among the vehicle's children, so reordering those children would switch the wrong
// objects.
constexpr std::size_t intactLook = 5;
constexpr std::size_t wreckedLook = 6;
}  // namespace

void TargetScriptPlayer::describe(platform::ClassBuilder<TargetScriptPlayer>& c) {
    c.field("Blood", &TargetScriptPlayer::Blood)
        .field("damage", &TargetScriptPlayer::damage)
        .field("health", &TargetScriptPlayer::health)
        .field("healthBar", &TargetScriptPlayer::healthBar)
        .field("pieces", &TargetScriptPlayer::pieces)
        .field("MyGameplay", &TargetScriptPlayer::MyGameplay)
        .op("Damage", &TargetScriptPlayer::Damage)
        .op("Blast", &TargetScriptPlayer::Blast)
        .op("Revive", &TargetScriptPlayer::Revive);
}

void TargetScriptPlayer::start() {
    // This replaces whatever the described MyGameplay field held before.
    MyGameplay = findComponent<GameplayScript>();
    MyManager = findComponent<SceneManagerG>();
    // Kept before any hit lands, so a body set up with health 0.5 is revived with 0.5.
    startHealth = health;
}

bool TargetScriptPlayer::unharmable() const {
    // A body dies once; hits that still arrive in the same step find nothing to kill. Once the
    // level has its outcome, a late blast no longer wrecks what the player won.
    const auto* gameplay = MyGameplay.get();
    return dead || (gameplay && gameplay->hasOutcome());
}

void TargetScriptPlayer::Damage() {
    if (unharmable()) return;
    health -= damage;
    showHealth();
    // Switched on afresh, so every hit plays its sparks and tick, not only the first.
    platform::setActive(Blood, false);
    platform::setActive(Blood, true);
    // Exactly zero is fatal: from health 1 with damage 0.25, the fourth hit leaves 0 and kills.
    if (health > 0.0f) return;
    GameplayScript::isGameComplete = true;
    wreckVehicle();
    setFollowCamera(false);
    die();
}

void TargetScriptPlayer::Blast() {
    if (unharmable()) return;
    health = 0.0f;
    showHealth();
    GameplayScript::isGameComplete = true;
    if (auto* animator = gameObject().getComponent<platform::Animator>())
        animator->SetBool("isDeath", true);
    wreckVehicle();
    die();
}

void TargetScriptPlayer::showHealth() {
    // Health is passed on unscaled, so it has to be in the units the bar's fill uses.
    if (auto* bar = healthBar.get()) bar->setFill(health);
}

// Does nothing for a body without a VehicleBody, so the callers need not know which form was hit.
// Making the body kinematic keeps forces and collisions from pushing the wreck about.
void TargetScriptPlayer::wreckVehicle() {
    auto* vehicle = gameObject().getComponent<platform::VehicleBody>();
    if (!vehicle) return;
    platform::setActive(gameObject().child(intactLook), false);
    platform::setActive(gameObject().child(wreckedLook), true);
    if (auto* body = vehicle->rigidBody()) body->isKinematic = true;
}

// At death the view stays where it is: the camera of the current form stops following.
void TargetScriptPlayer::setFollowCamera(bool following) {
    // The manager's active object, not this one, decides which camera script is switched. It is
    // matched by its exact name, so after renaming "Robo" or "Car" neither branch would run.
    auto* manager = MyManager.get();
    auto* camera = platform::Camera::main(engine());
    const platform::SceneObject* active = manager ? manager->activeCar.get() : nullptr;
    if (!camera || !active) return;
    platform::SceneObject& rig = camera->object();
    if (active->name() == "Robo") {
        if (auto* follow = rig.getComponent<platform::ThirdPersonCamera>())
            follow->setEnabled(following);
    } else if (active->name() == "Car") {
        if (auto* follow = rig.getComponentInParent<platform::VehicleCameraController>())
            follow->setEnabled(following);
    }
}

void TargetScriptPlayer::Revive() {
    if (!dead) return;
    dead = false;
    health = startHealth;
    showHealth();
    if (gameObject().getComponent<platform::VehicleBody>()) {
        platform::setActive(gameObject().child(intactLook), true);
        platform::setActive(gameObject().child(wreckedLook), false);
    }
    if (auto* animator = gameObject().getComponent<platform::Animator>())
        animator->SetBool("isDeath", false);
    gameObject().setActive(true);
    setFollowCamera(true);
}

// `dead` is set first, so unharmable() already refuses further hits while the rest runs. The
// debris takes the body's pose at the moment of death; an empty `pieces` leaves none.
void TargetScriptPlayer::die() {
    dead = true;
    if (!pieces.empty())
        engine().instantiate(pieces, gameObject().position(), gameObject().rotation());
    gameObject().setActive(false);
    if (auto* gameplay = MyGameplay.get()) {
        gameplay->HideControl();
        gameplay->HideGameButtons();
        gameplay->GameFailforAdsCalling();
    }
}

}  // namespace game
