/*
 * Fires copies of a template: a press fires at once and starts a hold, and update repeats the shot
 * while the hold lasts. The gun and rocket operations run the same press and release, so they
 * share one held flag and one timer. The kind is looked up again for each shot, so a change of
 * `currentKind` during a hold counts from the next update.
 */
#include "platform/packages/ProjectileLauncher.h"

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace platform {

void FieldCodec<ProjectileKind>::load(const nlohmann::json& j, ProjectileKind& out,
                                      LoadContext& ctx) {
    if (!j.is_object() || !j.contains("projectile"))
        failField("a projectile kind {\"projectile\"}", j);
    FieldCodec<std::string>::load(j["projectile"], out.projectile, ctx);
    // A missing key leaves OUT's value as it was, which in a fresh kind is the default.
    if (j.contains("speed")) FieldCodec<float>::load(j["speed"], out.speed, ctx);
    if (j.contains("rapidFire")) FieldCodec<bool>::load(j["rapidFire"], out.rapidFire, ctx);
    if (j.contains("cooldown")) FieldCodec<float>::load(j["cooldown"], out.cooldown, ctx);
}

void ProjectileLauncher::describe(ClassBuilder<ProjectileLauncher>& c) {
    c.field("kinds", &ProjectileLauncher::kinds)
        .field("currentKind", &ProjectileLauncher::currentKind)
        .field("muzzle", &ProjectileLauncher::muzzle)
        .field("target", &ProjectileLauncher::target)
        .field("rocketLauncher", &ProjectileLauncher::rocketLauncher)
        .field("repeatDelay", &ProjectileLauncher::repeatDelay)
        .op("gunPress", &ProjectileLauncher::gunPress)
        .op("gunRelease", &ProjectileLauncher::gunRelease)
        .op("rocketPress", &ProjectileLauncher::rocketPress)
        .op("rocketRelease", &ProjectileLauncher::rocketRelease);
}

// Null when the index is outside the list, which covers an empty list too. The pointer leads into
// `kinds`, so it must not be kept across a change to that vector.
const ProjectileKind* ProjectileLauncher::kind() const {
    if (currentKind < 0 || currentKind >= static_cast<int>(kinds.size())) return nullptr;
    return &kinds[static_cast<std::size_t>(currentKind)];
}

void ProjectileLauncher::press() {
    held_ = true;
    heldTime_ = 0.0f;
    fire();
}

void ProjectileLauncher::release() {
    held_ = false;
    heldTime_ = 0.0f;
}

void ProjectileLauncher::fire() {
    const ProjectileKind* shot = kind();
    if (!shot || shot->projectile.empty()) return;
    const SceneObject& from = muzzle ? *muzzle.get() : object();
    SceneObject* copy = engine().instantiate(shot->projectile, from.position(), from.rotation());
    if (!copy) return;
    // A template without a rigid body is still placed; it just gets no launch speed.
    if (auto* body = copy->getComponent<RigidBody>())
        body->setVelocity(copy->forward() * shot->speed);
    if (auto* sound = object().getComponent<AudioSource>()) sound->PlayOneShot(sound->clip.name);
}

void ProjectileLauncher::faceTarget() {
    const SceneObject* aim = target.get();
    if (rocketLauncher || !aim) return;
    if (auto facing = lookRotation(aim->position() - object().position()))
        object().setRotation(*facing);
}

void ProjectileLauncher::update() {
    // Turning comes before firing, so a repeat without a separate muzzle leaves along this frame's
    // facing.
    faceTarget();
    if (!held_) return;
    heldTime_ += engine().deltaTime();
    const ProjectileKind* shot = kind();
    // With a delay of 0.1 and a cooldown of 0.05 the held time must pass 0.15: at 0.02 s a frame
    // that is the eighth frame, at 0.16.
    if (!shot || !shot->rapidFire || heldTime_ <= repeatDelay + shot->cooldown) return;
    // Once the level is over the count runs on, but nothing more is fired.
    if (holdFireAllowed && !holdFireAllowed()) return;
    // The count restarts from 0, so one update fires at most one repeat, however long the frame
    // was.
    heldTime_ = 0.0f;
    fire();
}

}  // namespace platform
